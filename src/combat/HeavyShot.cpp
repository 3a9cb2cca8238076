/*
 * Runs a player shot whose sprite and light flicker in size together. Update shrinks the base
 * height and checks for closed shutters before handing over to the stock projectile update. Draw
 * rolls a fresh pair of stretches and stores them, and DrawGlow reuses the pair so that the light
 * fits the sprite; Draw therefore has to come first in a frame.
 */
#include "combat/HeavyShot.h"

#include "combat/EffectSupport.h"
#include "combat/ShotSupport.h"
#include "fw/ContentManager.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "names/AssetNames.h"
#include "shared/GameState.h"

namespace game {

namespace {

namespace heavyshot {
constexpr int FlightHeight = 4;
constexpr int ProbeHalf = 5;
}  // namespace heavyshot

}  // namespace

HeavyShot::HeavyShot(fw::Vector2 position, fw::Vector2 velocity) : PlayerWeaponShot(position, velocity, 66.0) {
    Damage = DefaultDamage;
    if (GameState::Content) Texture = GameState::Content->LoadTexture(asset::AssetHeavyShot);
}

void HeavyShot::Update(const fw::GameTime& gameTime) {
    // Falls from 12 to 4 in eight updates and then holds.
    if (BaseHeightScale > heavyshot::FlightHeight) --BaseHeightScale;
    shot::Animate(*this, fx::ElapsedMs(gameTime), ShotSheet.Animation);
    shot::StopAtClosedShutters(*this, BoxAround(heavyshot::ProbeHalf));
    Projectile::Update(gameTime);
}

void HeavyShot::Draw(fw::SpriteBatch& batch) {
    fw::Random& random = GameState::SharedRandom;
    // The roll adds 0, 1 or 2, so with the base width of 4 the drawn width scale is 4, 5 or 6.
    StretchX = BaseWidthScale + random.Next(0, 3);
    StretchY = BaseHeightScale + random.Next(0, 3);
    DrawFrame(
        batch, Texture, ShotSheet.WithScale({static_cast<float>(StretchX), static_cast<float>(StretchY)}),
        shot::Snapped(Position), Frame,
        {.Rotation = shot::QuarterTurn(Velocity, GlowQuarterTurn), .Effects = shot::Mirror(Velocity), .Depth = Depth});
}

void HeavyShot::OnHitWall(int, int) {
    Alive = false;
    shot::FleckedImpact(*this);
}

void HeavyShot::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    // The glow leads the shot a little along its flight.
    const int lead = Velocity.X > 0.0f || Velocity.Y > 0.0f ? 5 : -6;
    const fw::Vector2 centre = shot::CentreOf(renderer.HeavyShotGlow);
    // Moving the pivot back moves the picture forward: at a StretchX of 5 the glow's scale is 6,
    // so a lead of 5 shifts it 30 pixels before rotation.
    const fw::Vector2 origin(centre.X - static_cast<float>(lead), centre.Y);
    const SpriteSheet glow = SpriteSheet{.WholeTexture = true, .Origin = origin}.WithScale(
        {static_cast<float>(StretchX + 1), static_cast<float>(StretchY)});
    const auto draw = [&] {
        DrawFrame(batch, renderer.HeavyShotGlow, glow, Position, 0,
                  {.Colour = fx::GlowWhite(205), .Rotation = GlowRotation(), .Effects = GlowFlip(), .Depth = 1.0f});
    };
    draw();
    // Rolls of 6 to 9 pass, so about four frames in ten get a second layer of light.
    if (GameState::SharedRandom.Next(10) > 5) draw();
}

}  // namespace game
