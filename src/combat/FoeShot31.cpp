/*
 * Flies a small shot along a falling arc and shatters it on the player or a wall. Update moves,
 * animates, adds gravity and then tests for contact; both kinds of contact end in OnHitWall, which
 * throws the pieces and clears Alive.
 */
#include "combat/FoeShot31.h"

#include "combat/EffectSupport.h"
#include "combat/FoeShotSteps.h"
#include "fw/SpriteBatch.h"
#include "shell/AssetNames.h"

namespace game {

namespace {
constexpr int SmallArcFrameMs = 83;
constexpr int SmallArcSize = 7;
constexpr float SmallArcGravity = 0.2f;
constexpr float SmallArcFallLimit = 8.0f;
// Each copy draws its own row of the sheet at a fixed depth.
constexpr float SmallArcCopyDepths[] = {67.53f, 67.52f, 67.51f};
}  // namespace

FoeShot31::FoeShot31(fw::Vector2 position, fw::Vector2 velocity) {
    Position = position;
    Velocity = velocity;
    Depth = foeshot::DepthBelow(69.0, 100);
}

void FoeShot31::Update(const fw::GameTime& gameTime) {
    Position = Position + Velocity;
    if (OutsideView()) Alive = false;
    foeshot::Animate(*this, fx::ElapsedMs(gameTime), SmallArcFrameMs, 5);
    // The limit is checked before the step is added, so a fall can settle slightly above 8: from
    // 7.9 it goes to 8.1 and stays there.
    if (Velocity.Y < SmallArcFallLimit) Velocity.Y += SmallArcGravity;
    foeshot::ArcHitsPlayer(*this, ShotDamage);
    HitTiles();
}

void FoeShot31::Draw(fw::SpriteBatch& batch) {
    const auto sheet = foeshot::Sheet(asset::AssetArcShotSmall);
    const fw::Vector2 at = foeshot::Snapped(Position);
    // The copies lie 0, 2 and 4 velocities back, computed from the current velocity, so the trail
    // is straight even though the path curves.
    for (int k = 0; k < 3; ++k)
        batch.Draw(sheet, at - Velocity * static_cast<float>(2 * k),
                   fw::Rectangle(FrameIndex * SmallArcSize, SmallArcSize * k, SmallArcSize, SmallArcSize),
                   fw::Color::White(), 0.0f, fw::Vector2(3.5f, 3.5f), 4.0f, fw::SpriteEffects::None,
                   SmallArcCopyDepths[k]);
}

void FoeShot31::OnHitWall(int, int) { foeshot::BreakIntoPieces(*this); }

}  // namespace game
