/*
 * Moves a short-lived probe and applies it to what it overlaps. Each update ages and moves it,
 * then tests armed hazards, foes and tiles with the box at the new position. Clearing Alive does
 * not cut the update short, so a probe in its last update can still hit.
 */
#include "combat/ProbeShot.h"

#include "combat/EffectSupport.h"
#include "combat/JitterEffect.h"
#include "combat/ShotSupport.h"
#include "enemies/Enemy.h"
#include "level/Level.h"
#include "names/CueNames.h"
#include "objects/LevelObject.h"
#include "shared/GameState.h"

namespace game {

namespace {

namespace probeshot {
constexpr int Half = 16;
constexpr int HazardBox = 64;
}  // namespace probeshot

}  // namespace

ProbeShot::ProbeShot(fw::Vector2 position, fw::Vector2 velocity) : PlayerWeaponShot(position, velocity, 69.0) {
    Damage = DefaultDamage;
}

void ProbeShot::Update(const fw::GameTime& gameTime) {
    LifeTimer += static_cast<float>(fx::ElapsedMs(gameTime));
    if (LifeTimer > static_cast<float>(LifeMs)) Alive = false;
    Position = Position + Velocity;
    if (OutsideView()) Alive = false;
    const fw::Rectangle probe = BoxAround(probeshot::Half);
    if (Level* level = GameState::CurrentLevel.get()) {
        for (size_t i = 0; i < level->Objects.size(); ++i) {
            // The walk goes by index and holds its own reference, so the object stays valid while
            // Disarm runs even if the list changes.
            const std::shared_ptr<LevelObject> hazard = level->Objects[i];
            if (hazard->RoleForShots() != ShotRole::ArmedHazard) continue;
            const fw::Rectangle box(fw::Trunc(hazard->Position.X), fw::Trunc(hazard->Position.Y), probeshot::HazardBox,
                                    probeshot::HazardBox);
            if (!box.Intersects(probe)) continue;
            hazard->Disarm();
            GameState::TimedEffects.push_back(std::make_shared<JitterEffect>(hazard->Position - fw::Vector2(32, 32)));
            GameState::PlaySound(cue::CueHazardBurst, Position);
            // No break here: one probe can disarm several hazards and still hurt foes.
            Alive = false;
        }
        for (size_t i = 0; i < level->Foes.size(); ++i) {
            const std::shared_ptr<Enemy> foe = level->Foes[i];
            // Health of exactly 0 still takes the hit; only negative health is passed over.
            if (foe->Health < 0 || !foe->Bounds().Intersects(probe)) continue;
            foe->TakeHit(*this);
            Alive = false;
        }
    }
    HitTiles();
}

void ProbeShot::OnHitWall(int, int) {
    Alive = false;
    SpawnImpactDebris(SideNone, Position);
}

}  // namespace game
