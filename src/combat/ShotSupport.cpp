/*
 * Gives shot classes stateless helpers that work on a shot passed by reference or on plain values.
 * The impact helpers spawn debris through the shot and add an ImpactEffect to
 * GameState::TimedEffects.
 */
#include "combat/ShotSupport.h"

#include "combat/EffectSupport.h"
#include "combat/ImpactEffect.h"
#include "combat/Projectile.h"
#include "fw/Texture2D.h"
#include "level/Level.h"
#include "names/CueNames.h"
#include "objects/LevelObject.h"
#include "shared/GameState.h"
#include "shared/SpriteSheet.h"

namespace game::shot {

// Dividing by -100.0 keeps the fraction, which integer division would lose: base 66 with a draw of
// 25 gives 65.75.
float DepthBelow(double base) { return static_cast<float>(base + GameState::SharedRandom.Next(100) / -100.0); }

void Animate(Projectile& shot, int elapsedMs, const SheetAnimation& animation) {
    Advance(shot, animation, static_cast<float>(elapsedMs));
}

void FleckedImpactIfInside(Projectile& shot) {
    if (shot.Position.X > 0.0f && shot.Position.Y > 0.0f) FleckedImpact(shot);
}

// Alive is left as it is, so a caller that wants the shot to end must clear it, as
// SpreadShot::OnHitWall does.
void FleckedImpact(Projectile& shot) {
    shot.SpawnImpactDebris(Projectile::SideNone, shot.Position);
    GameState::TimedEffects.push_back(std::make_shared<ImpactEffect>(shot.Position));
}

void QuietImpact(Projectile& shot) {
    shot.SpawnImpactDebris(Projectile::SideTop, shot.Position);
    GameState::TimedEffects.push_back(std::make_shared<ImpactEffect>(shot.Position));
    shot.Alive = false;
}

float QuarterTurn(fw::Vector2 velocity, float quarter) {
    const double vx = velocity.X;
    const double vy = velocity.Y;
    // Squares compare the speeds without their signs: (3, -5) gives 25 > 9 and turns. An exact
    // diagonal stays unturned.
    return vy * vy > vx * vx ? quarter : 0.0f;
}

fw::SpriteEffects Mirror(fw::Vector2 velocity) {
    return velocity.X < 0.0f || velocity.Y < 0.0f ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None;
}

void StopAtClosedShutters(Projectile& shot, const fw::Rectangle& box) {
    Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    for (size_t i = 0; i < level->Objects.size(); ++i) {
        // The copied pointer keeps the shutter alive while the shot's wall reaction runs.
        const std::shared_ptr<LevelObject> shutter = level->Objects[i];
        if (shutter->RoleForShots() != ShotRole::ClosedShutter) continue;
        const fw::Rectangle shutterBox(fw::Trunc(shutter->Position.X), fw::Trunc(shutter->Position.Y),
                                       Projectile::BlockSize, fw::Trunc(shutter->Size.Y));
        if (!shutterBox.Intersects(box)) continue;
        // The call is virtual, so each shot kind ends in its own way. The loop goes on, and a
        // second shutter that meets the box triggers the reaction again.
        shot.OnHitWall(Projectile::NoCell, Projectile::NoCell);
        GameState::PlaySound(cue::CueShotWall, shot.Position);
    }
}

fw::Vector2 Snapped(fw::Vector2 position) {
    return {static_cast<float>(fw::Trunc(position.X)), static_cast<float>(fw::Trunc(position.Y))};
}

std::shared_ptr<fw::Texture2D> Sheet(const std::string& name) { return fx::RegistryTexture(name); }

fw::Vector2 CentreOf(const std::shared_ptr<fw::Texture2D>& texture) {
    if (!texture) return {0.0f, 0.0f};
    // A width of 7 gives 3.
    return {static_cast<float>(texture->Width() / 2), static_cast<float>(texture->Height() / 2)};
}

}  // namespace game::shot
