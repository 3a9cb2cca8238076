/*
 * Drives a player's shot that adds its own steps around the stock projectile update. Update first
 * settles the scale, then uses one probe box for both the characters and the closed shutters, and
 * works out the turn and mirroring that Draw reads later. Draw and DrawGlow add random stretch
 * without storing it, so the flicker never feeds back into the shot's state.
 */
#include "combat/ChargeShot.h"

#include "combat/EffectSupport.h"
#include "combat/ShotSupport.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "objects/LevelObject.h"
#include "shared/GameState.h"

namespace game {

namespace {

namespace chargeshot {
constexpr int FlightWidth = 4;
constexpr int FlightHeight = 3;
constexpr int ProbeHalf = 5;
constexpr int CharacterBox = 64;
}  // namespace chargeshot

}  // namespace

ChargeShot::ChargeShot(fw::Vector2 position, fw::Vector2 velocity) : PlayerWeaponShot(position, velocity, 66.0) {
    Damage = DefaultDamage;
}

void ChargeShot::Update(const fw::GameTime& gameTime) {
    // The height drops from 6 to 3 at once while the width goes 6, 5, 4, one step per update; at 4
    // the block stops running.
    if (WidthScale > chargeshot::FlightWidth) {
        HeightScale = chargeshot::FlightHeight;
        --WidthScale;
    }
    shot::Animate(*this, fx::ElapsedMs(gameTime), ShotSheet.Animation);
    const fw::Rectangle probe = BoxAround(chargeshot::ProbeHalf);
    if (Level* level = GameState::CurrentLevel.get()) {
        for (size_t i = 0; i < level->Objects.size(); ++i) {
            // The index and the held pointer keep this loop valid if OnShot changes the object
            // list.
            const std::shared_ptr<LevelObject> object = level->Objects[i];
            if (object->RoleForShots() != ShotRole::ShootableCharacter) continue;
            const fw::Rectangle box(fw::Trunc(object->Position.X), fw::Trunc(object->Position.Y),
                                    chargeshot::CharacterBox, chargeshot::CharacterBox);
            // Nothing stops the loop at the first hit, so one shot reaches each character it
            // overlaps, and does so again on later updates.
            if (box.Intersects(probe)) object->OnShot(*this);
        }
    }
    shot::StopAtClosedShutters(*this, probe);
    Rotation = shot::QuarterTurn(Velocity, GlowQuarterTurn);
    Effects = shot::Mirror(Velocity);
    // The stock update comes last, so the probe tests above use the position from the start of
    // this update.
    Projectile::Update(gameTime);
}

void ChargeShot::Draw(fw::SpriteBatch& batch) {
    fw::Random& random = GameState::SharedRandom;
    const float sx = static_cast<float>(WidthScale + random.Next(0, 4));
    const float sy = static_cast<float>(HeightScale + random.Next(0, 6));
    DrawFrame(batch, shot::Sheet(asset::AssetChargeShot), ShotSheet.WithScale({sx, sy}), shot::Snapped(Position), Frame,
              {.Rotation = Rotation, .Effects = Effects, .Depth = Depth});
}

void ChargeShot::OnHitWall(int, int) {
    Alive = false;
    shot::FleckedImpactIfInside(*this);
}

void ChargeShot::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    fw::Random& random = GameState::SharedRandom;
    const fw::Vector2 origin = shot::CentreOf(renderer.ShotGlow);
    const auto draw = [&] {
        // The scale is drawn anew at each call, so the second glow can differ in size from the
        // first.
        DrawFrame(batch, renderer.ShotGlow,
                  SpriteSheet{.WholeTexture = true, .Origin = origin}.WithScale(static_cast<float>(random.Next(3) + 4)),
                  Position, 0,
                  {.Colour = fx::GlowWhite(205), .Rotation = GlowRotation(), .Effects = GlowFlip(), .Depth = 1.0f});
    };
    draw();
    if (random.Next(10) > 5) draw();
}

}  // namespace game
