/*
 * Flies a player's shot on the stock update, with extra steps spent in the first update to set the
 * shots of a volley apart. Each step is a whole stock update, so the stretch flown ahead is tested
 * for hits too, and a shot that OnHitWall ends takes no further step.
 */
#include "combat/RapidShot.h"

#include "combat/EffectSupport.h"
#include "combat/ShotSupport.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "names/AssetNames.h"
#include "shared/GameState.h"

namespace game {

RapidShot::RapidShot(fw::Vector2 position, fw::Vector2 velocity, uint8_t extraSteps)
    : PlayerWeaponShot(position, velocity, 66.0), ExtraSteps(extraSteps) {
    Damage = DefaultDamage;
}

void RapidShot::Update(const fw::GameTime& gameTime) {
    const int ms = fx::ElapsedMs(gameTime);
    shot::Animate(*this, ms, ShotSheet.Animation);
    Rotation = shot::QuarterTurn(Velocity, QuarterTurn);
    Effects = shot::Mirror(Velocity);
    Projectile::Update(gameTime);
    // With ExtraSteps 2 the first update makes three moves and three animation steps; the count is
    // then 0, so later updates make one.
    while (ExtraSteps > 0 && Alive) {
        --ExtraSteps;
        shot::Animate(*this, ms, ShotSheet.Animation);
        Projectile::Update(gameTime);
    }
}

void RapidShot::Draw(fw::SpriteBatch& batch) {
    DrawFrame(batch, shot::Sheet(asset::AssetRapidShot), ShotSheet, shot::Snapped(Position), Frame,
              {.Rotation = Rotation, .Effects = Effects, .Depth = Depth});
}

void RapidShot::OnHitWall(int, int) {
    Alive = false;
    shot::FleckedImpact(*this);
}

void RapidShot::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    const fw::Vector2 origin = shot::CentreOf(renderer.RapidShotGlow);
    const auto draw = [&] {
        DrawFrame(batch, renderer.RapidShotGlow, SpriteSheet{.WholeTexture = true, .Origin = origin}, Position, 0,
                  {.Colour = fx::GlowWhite(205), .Rotation = GlowRotation(), .Effects = GlowFlip(), .Depth = 1.0f});
    };
    draw();
    // Next(10) gives 0 to 9, so 6 to 9 add the second copy: four draws in ten.
    if (GameState::SharedRandom.Next(10) > 5) draw();
}

}  // namespace game
