/*
 * Flies an animated bolt straight ahead and tests shutters, the player and tiles in that order at
 * its new position. Draw repeats the current frame three times back along the velocity, each copy
 * dimmer and deeper than the one before, all sharing one rotation and flip.
 */
#include "combat/GhostTrailBolt.h"

#include "combat/EffectSupport.h"
#include "combat/FoeShotSteps.h"
#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "shared/GameState.h"

namespace game {

GhostTrailBolt::GhostTrailBolt(fw::Vector2 position, fw::Vector2 velocity) {
    Position = position;
    Velocity = velocity;
    Texture = foeshot::Sheet(asset::AssetBoltShot);
    Depth = foeshot::DepthBelow(69.0, 100);
    Damage = BoltDamage;
    FrameWidth = BoltWidth;
    FrameHeight = BoltHeight;
    FrameCount = BoltFrames;
    FrameRate = BoltFramesPerSecond;
    // Half of 22 by 14 puts the origin at (11, 7), the centre of the frame.
    Origin = fw::Vector2(static_cast<float>(BoltWidth / 2), static_cast<float>(BoltHeight / 2));
}

void GhostTrailBolt::Update(const fw::GameTime& gameTime) {
    // Last is an index, so the bolt's 4 frames run from 0 to 3.
    foeshot::Animate(*this, fx::ElapsedMs(gameTime),
                     {.FrameMs = static_cast<float>(1000 / FrameRate), .Last = FrameCount - 1});
    Position = Position + Velocity;
    foeshot::StopAtClosedShutters(*this, foeshot::BoxAround(Position, ShutterBoxHalf));
    CullAndHitPlayer();
    HitTiles();
}

void GhostTrailBolt::Draw(fw::SpriteBatch& batch) {
    const fw::Vector2 at = foeshot::Snapped(Position);
    const SpriteSheet sheet = FrameSheet();
    const float shades[] = {1.0f, 0.6f, 0.3f};
    // The bolt, then its ghosts 2 and 4 velocities behind; each sprite flickers in size on its own.
    for (int ghost = 0; ghost < 3; ++ghost) {
        const float scale = static_cast<float>(GameState::SharedRandom.Next(4, 8));
        // For ghost 2 at velocity (5, 0) the copy lies 20 units back, in white x 0.3 and 0.02
        // deeper than the bolt.
        DrawFrame(batch, Texture, sheet.WithScale(scale), at - Velocity * static_cast<float>(2 * ghost), Frame,
                  {.Colour = foeshot::WhiteTimes(shades[ghost]),
                   .Rotation = GlowRotation(),
                   .Effects = GlowFlip(),
                   .Depth = Depth - GhostDepthStep * static_cast<float>(ghost)});
    }
}

void GhostTrailBolt::OnHitWall(int, int) { foeshot::QuietImpact(*this); }

}  // namespace game
