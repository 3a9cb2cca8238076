/*
 * Tests the shot against shielding objects, turns its sprite to its velocity and then hands over
 * to the stock projectile update. Rotation and Effects are refreshed in Update and read by Draw.
 */
#include "combat/SpreadShot.h"

#include "combat/EffectSupport.h"
#include "combat/ShotSupport.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "objects/LevelObject.h"
#include "shared/GameState.h"

namespace game {

namespace {

namespace spreadshot {
constexpr int ProbeHalf = 5;
}  // namespace spreadshot

}  // namespace

SpreadShot::SpreadShot(fw::Vector2 position, fw::Vector2 velocity) : PlayerWeaponShot(position, velocity, 66.0) {
    Damage = DefaultDamage;
}

void SpreadShot::Update(const fw::GameTime& gameTime) {
    if (Level* level = GameState::CurrentLevel.get()) {
        // The probe is taken before the stock update, so it covers the position the shot had when
        // this update began.
        const fw::Rectangle probe = BoxAround(spreadshot::ProbeHalf);
        for (size_t i = 0; i < level->Objects.size(); ++i) {
            const std::shared_ptr<LevelObject> shield = level->Objects[i];
            if (shield->RoleForShots() != ShotRole::SpreadShield) continue;
            const fw::Rectangle box(fw::Trunc(shield->Position.X), fw::Trunc(shield->Position.Y), ShieldWidth,
                                    ShieldHeight);
            if (!box.Intersects(probe)) continue;
            // Neither the loop nor the update stops here: a second shield touched plays the cue
            // again, and the stock update still runs.
            Alive = false;
            GameState::PlaySound(cue::CueSpreadShotStop, Position);
        }
    }
    Rotation = shot::QuarterTurn(Velocity, QuarterTurn);
    Effects = shot::Mirror(Velocity);
    Projectile::Update(gameTime);
}

void SpreadShot::Draw(fw::SpriteBatch& batch) {
    const auto sheet = shot::Sheet(asset::AssetSpreadShot);
    // At velocity (12, 0) the copies lie 0, 12 and 24 units back.
    for (float k : {0.0f, 1.0f, 2.0f})
        DrawFrame(batch, sheet, ShotSheet, shot::Snapped(Position) - Velocity * k, 0,
                  {.Rotation = Rotation, .Effects = Effects, .Depth = Depth});
}

void SpreadShot::OnHitWall(int, int) {
    // FleckedImpact does not clear this flag, so it is done here.
    Alive = false;
    shot::FleckedImpact(*this);
}

void SpreadShot::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    const fw::Vector2 origin = shot::CentreOf(renderer.SpreadShotGlow);
    const auto draw = [&] {
        DrawFrame(batch, renderer.SpreadShotGlow, SpriteSheet{.WholeTexture = true, .Origin = origin}, Position, 0,
                  {.Colour = fx::GlowWhite(205), .Rotation = GlowRotation(), .Effects = GlowFlip(), .Depth = 1.0f});
    };
    draw();
    // Draws of 6 to 9 pass, so about four frames in ten get a doubled, brighter glow. This also
    // advances the shared generator from drawing code.
    if (GameState::SharedRandom.Next(10) > 5) draw();
}

}  // namespace game
