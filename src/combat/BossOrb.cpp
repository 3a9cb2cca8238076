/*
 * Moves an orb with the base class's Fly, then tests the tiles, and draws it through DrawOrb,
 * which derived classes can call with other copy numbers. Drawing takes its sizes and chances from
 * the shared random generator, so each draw advances the sequence that game logic also uses.
 */
#include "combat/BossOrb.h"

#include "combat/FoeShotSteps.h"
#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "shared/GameState.h"

namespace game {

BossOrb::BossOrb(fw::Vector2 position, fw::Vector2 velocity)
    : StraightOrb(position, velocity, asset::AssetOrbShot, OrbFrameSize, OrbFrames) {}

void BossOrb::Update(const fw::GameTime& gameTime) {
    Fly(gameTime);
    HitTiles();
}

// The near copy trails by 2 velocities with scale range 3 to 6, the far one by 4 with 2 to 5.
void BossOrb::Draw(fw::SpriteBatch& batch) { DrawOrb(batch, {2, 3, 6}, {4, 2, 5}); }

void BossOrb::DrawOrb(fw::SpriteBatch& batch, const CopyLook& nearCopy, const CopyLook& farCopy) {
    fw::Random& random = GameState::SharedRandom;
    const fw::Vector2 at = foeshot::Snapped(Position);
    const SpriteSheet sheet = FrameSheet();
    auto sprite = [&](fw::Vector2 where, float shade, int scale, float depth) {
        DrawFrame(batch, Texture, sheet.WithScale(static_cast<float>(scale)), where, Frame,
                  {.Colour = foeshot::WhiteTimes(shade), .Depth = depth});
    };
    constexpr int CopyChance = 3;  // a copy shows when Next(0, 10) is above this
    sprite(at, 1.0f, random.Next(4, 7), Depth);
    // The copies trail along the motion, so a faster orb spreads them wider; each is dimmer and
    // has a lower depth than the one before.
    if (random.Next(0, 10) > CopyChance)
        sprite(at - Velocity * static_cast<float>(nearCopy.Behind), 0.6f,
               random.Next(nearCopy.ScaleLow, nearCopy.ScaleHigh), Depth - 0.1f);
    if (random.Next(0, 10) > CopyChance)
        sprite(at - Velocity * static_cast<float>(farCopy.Behind), 0.3f,
               random.Next(farCopy.ScaleLow, farCopy.ScaleHigh), Depth - 0.2f);
}

}  // namespace game
