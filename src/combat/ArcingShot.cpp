/*
 * Flies a foe's shot along a falling curve and draws it as a trail of shrinking copies. Each
 * update moves by the velocity left from the last one, then adds gravity, so the player and tile
 * tests see the new position while the faster fall shows a frame later.
 */
#include "combat/ArcingShot.h"

#include "combat/EffectSupport.h"
#include "combat/FoeShotSteps.h"
#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace arcingshot {
constexpr int FrameMs = 83;
constexpr int LastFrame = 2;
// The five copies' depths, the shot's own first; fixed, whatever its layer depth.
constexpr float CopyDepths[] = {67.53f, 67.52f, 67.53f, 67.54f, 67.55f};
}  // namespace arcingshot
}  // namespace

ArcingShot::ArcingShot(fw::Vector2 position, fw::Vector2 velocity)
    : ArcingShot(position, velocity, arcingshot::LastFrame, ShotDamage) {}

ArcingShot::ArcingShot(fw::Vector2 position, fw::Vector2 velocity, int lastFrame, int damage)
    : lastFrame_(lastFrame), damage_(damage) {
    Position = position;
    Velocity = velocity;
    Depth = foeshot::DepthBelow(69.0, 100);
}

void ArcingShot::Update(const fw::GameTime& gameTime) {
    Position = Position + Velocity;
    if (OutsideView()) Alive = false;
    foeshot::Animate(*this, fx::ElapsedMs(gameTime), {.FrameMs = arcingshot::FrameMs, .Last = lastFrame_});
    // The limit is tested before the step, so the fall can settle just above it: 7.9 becomes 8.1
    // and stays there.
    if (Velocity.Y < FallLimit) Velocity.Y += Gravity;
    foeshot::ArcHitsPlayer(*this, damage_);
    HitTiles();
}

void ArcingShot::Draw(fw::SpriteBatch& batch) {
    const auto sheet = foeshot::Sheet(asset::AssetArcShot);
    const fw::Vector2 at = foeshot::Snapped(Position);
    for (int k = 0; k < 5; ++k) {
        // Rolled anew on each draw, so the trail flickers: copy 0 is scaled 5 or 6, copy 4 only 1
        // or 2.
        const float scale = static_cast<float>(5 - k + GameState::SharedRandom.Next(0, 2));
        DrawFrame(batch, sheet, ArcSheet.WithScale(scale), at - Velocity * static_cast<float>(k), Frame,
                  {.Depth = arcingshot::CopyDepths[k]});
    }
}

void ArcingShot::OnHitWall(int, int) { foeshot::BreakIntoPieces(*this); }

}  // namespace game
