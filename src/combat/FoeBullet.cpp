/*
 * Flies the common shot and draws it at random sizes. The constructor fills the inherited frame
 * fields, and Update animates from them. Draw chooses between a fixed trail of five ghosts and two
 * ghosts shown by chance, with its rolls taken from the shared generator. Ghosts are placed from
 * the current Velocity, so no past positions are stored.
 */
#include "combat/FoeBullet.h"

#include "combat/EffectSupport.h"
#include "combat/FoeShotSteps.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "names/AssetNames.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace foebullet {
// Both scales go to Next, which excludes its upper bound, so {2, 6, 8} draws at 6 or 7 and {10, 1,
// 4} at 1 to 3.
struct TrailGhost {
    int Behind;  // velocities behind the orb
    int ScaleLow, ScaleHigh;
};
constexpr TrailGhost LongTrail[] = {{2, 6, 8}, {4, 5, 7}, {6, 4, 6}, {8, 3, 5}, {10, 1, 4}};
}  // namespace foebullet
}  // namespace

FoeBullet::FoeBullet(fw::Vector2 position, fw::Vector2 velocity) {
    Position = position;
    Velocity = velocity;
    Depth = foeshot::DepthBelow(89.0, 1000);
    FrameRate = FramesPerSecond;
    FrameWidth = SheetFrameSize;
    FrameHeight = SheetFrameSize;
    FrameCount = SheetFrames;
    Origin = fw::Vector2(SheetFrameSize / 2, SheetFrameSize / 2);
    Damage = DefaultDamage;
}

void FoeBullet::Update(const fw::GameTime& gameTime) {
    Position = Position + Velocity;
    // FrameRate is a divisor here and so must not be 0. Last is a frame index: 5 for six frames.
    foeshot::Animate(*this, fx::ElapsedMs(gameTime),
                     {.FrameMs = static_cast<float>(1000 / FrameRate), .Last = FrameCount - 1});
    CullAndHitPlayer();
    HitTiles();
}

void FoeBullet::Draw(fw::SpriteBatch& batch) {
    // A Texture already set on the shot takes the place of the common sheet.
    const auto sheet = Texture ? Texture : foeshot::Sheet(asset::AssetCommonShot);
    fw::Random& random = GameState::SharedRandom;
    const fw::Vector2 at = foeshot::Snapped(Position);
    const SpriteSheet frames = FrameSheet();
    auto sprite = [&](fw::Vector2 where, float shade, int scale, float depth) {
        DrawFrame(batch, sheet, frames.WithScale(static_cast<float>(scale)), where, Frame,
                  {.Colour = foeshot::WhiteTimes(shade), .Depth = depth});
    };
    sprite(at, 1.0f, random.Next(4, 7), Depth);
    if (Trail) {
        for (const foebullet::TrailGhost& ghost : foebullet::LongTrail)
            sprite(at - Velocity * static_cast<float>(ghost.Behind), LongTrailShade,
                   random.Next(ghost.ScaleLow, ghost.ScaleHigh), Depth - GhostDepthStep);
        return;
    }
    // Each ghost has its own roll, and 4 to 9 pass, 6 in 10, so the far ghost can show without the
    // near one.
    if (random.Next(0, 10) > GhostChance) sprite(at - Velocity * 2.0f, 0.6f, random.Next(4, 7), Depth - GhostDepthStep);
    if (random.Next(0, 10) > GhostChance)
        sprite(at - Velocity * 4.0f, 0.3f, random.Next(4, 7), Depth - 2.0f * GhostDepthStep);
}

void FoeBullet::OnHitWall(int, int) { foeshot::QuietImpact(*this); }

void FoeBullet::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    DrawPelletGlow(batch, renderer, ShotGlowAlpha);
}

}  // namespace game
