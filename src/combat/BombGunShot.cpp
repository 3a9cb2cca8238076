/*
 * Drives a player's shot that accelerates, trails smoke and bursts on contact. Each update
 * animates, speeds up, drops a puff and tests the level's bomb markers before the base projectile
 * update runs. A marker hit goes through OnHitWall, so it bursts just as a wall hit does.
 */
#include "combat/BombGunShot.h"

#include "combat/DropEffect.h"
#include "combat/EffectSupport.h"
#include "combat/Particle.h"
#include "combat/ShotSupport.h"
#include "fw/ContentManager.h"
#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "objects/LevelObject.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace bombgunshot {

// Faster along the axis it already moves on, up to the top speed; a still component stays still.
void Accelerate(float& v) {
    // The speed is tested before the step, so it can settle slightly over the top: 19.8 becomes
    // 20.3 and then stays. Zero fails both tests, which keeps a straight shot on its axis.
    if (0.0f < v && v < BombGunShot::TopSpeed) v += BombGunShot::SpeedUp;
    if (-BombGunShot::TopSpeed < v && v < 0.0f) v -= BombGunShot::SpeedUp;
}

}  // namespace bombgunshot
}  // namespace

BombGunShot::BombGunShot(fw::Vector2 position, fw::Vector2 velocity) : PlayerWeaponShot(position, velocity, 66.0) {
    Damage = DefaultDamage;
    if (GameState::Content) Texture = GameState::Content->LoadTexture(asset::AssetBombShot);
}

void BombGunShot::Update(const fw::GameTime& gameTime) {
    shot::Animate(*this, fx::ElapsedMs(gameTime), ShotSheet.Animation);
    bombgunshot::Accelerate(Velocity.X);
    bombgunshot::Accelerate(Velocity.Y);
    fw::Random& random = GameState::SharedRandom;
    const float alpha = static_cast<float>(random.Next(33, 400));
    const int scale = random.Next(4, 7);
    const float depth = static_cast<float>(random.Next(66, 81)) + 0.03f;
    // The puff is given a third of the shot's velocity, reversed: a shot moving right at 12 leaves
    // one drifting left at 4.
    GameState::Particles.push_back(std::make_shared<Particle>(Position, Velocity * (-1.0f / 3.0f), 16, 16, alpha,
                                                              fw::Color::White(), scale, kind::KindParticleSmokePuff,
                                                              depth, 20));
    if (Level* level = GameState::CurrentLevel.get()) {
        const fw::Rectangle box = BoxAround(ShotBoxHalf);
        for (size_t i = 0; i < level->Objects.size(); ++i) {
            const std::shared_ptr<LevelObject> marker = level->Objects[i];
            // The loop does not stop at a hit, so each overlapping marker calls OnHitWall again.
            if (marker->RoleForShots() == ShotRole::BombMarker && marker->ContactBox().Intersects(box))
                OnHitWall(fw::Trunc(Position.X), fw::Trunc(Position.Y));
        }
    }
    // Comes last, so the base update works with the velocity already raised this frame.
    Projectile::Update(gameTime);
}

void BombGunShot::Draw(fw::SpriteBatch& batch) {
    float rotation = shot::QuarterTurn(Velocity, GlowQuarterTurn);
    // Any upward speed replaces the helper's angle, pointing the sprite up.
    if (Velocity.Y < 0.0f) rotation = -fw::PiOver2;
    DrawFrame(batch, Texture, ShotSheet, shot::Snapped(Position), Frame,
              {.Rotation = rotation, .Effects = shot::Mirror(Velocity), .Depth = Depth});
}

void BombGunShot::OnHitWall(int, int) {
    SpawnImpactDebris(SideNone, Position);
    // At x 100 with a velocity of 16 to the right, the effect appears at 84, on the side the shot
    // came from.
    GameState::TimedEffects.push_back(std::make_shared<DropEffect>(Position - Velocity));
    GameState::PlaySound(cue::CueFoeDeath, Position);
    Alive = false;
}

}  // namespace game
