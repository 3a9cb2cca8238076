/*
 * Moves a shot along a cosine curve about a fixed Centre instead of by Velocity. Update shifts the
 * X offset by a constant step and computes Y afresh from it, so errors in height do not build up.
 * It also records every second position, and Draw puts the faded copies at those points.
 */
#include "combat/FastWaveShot.h"

#include <algorithm>
#include <cmath>

#include "combat/EffectSupport.h"
#include "combat/FoeShotSteps.h"
#include "combat/WaveShot.h"
#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace fastwaveshot {

// Dividing by the amplitude makes one full wave 2 * pi * 80, about 503 units long, or some 72
// updates at 7 units each.
float CosineWave(float u, float amplitude) {
    return -amplitude * static_cast<float>(std::cos(static_cast<double>(u) / static_cast<double>(amplitude)));
}
}  // namespace fastwaveshot
}  // namespace

FastWaveShot::FastWaveShot(fw::Vector2 position, int direction, bool mirrored) {
    Position = position;
    Texture = foeshot::Sheet(asset::AssetWaveShot);
    Depth = foeshot::DepthBelow(89.0, 1000);
    Direction = direction;
    Centre = position - fw::Vector2(CentreBehind, 0.0f);
    // At offset 130 the curve gives about 4.3, so the shot starts close to the height it was
    // given.
    Position = Centre + fw::Vector2(CentreBehind, fastwaveshot::CosineWave(CentreBehind, Amplitude));
    Mirrored = mirrored;
    Damage = WaveDamage;
}

void FastWaveShot::Update(const fw::GameTime& gameTime) {
    // Saves the position from before this update's move, so the first copy trails by one or two
    // updates and the second by three or four.
    if (TrailStep == 1) {
        TrailStep = 0;
        Trail[1] = Trail[0];
        Trail[0] = Position;
        TrailRecorded = std::min(TrailRecorded + 1, TrailPoints);
    } else {
        ++TrailStep;
    }
    fw::Vector2 offset = Position - Centre;
    // With any other direction the offset stays as it is and the shot hangs in place.
    if (Direction == WaveShot::DirectionRight || Direction == WaveShot::DirectionLeft) {
        offset.X += Direction == WaveShot::DirectionRight ? Step : -Step;
        const float wave = fastwaveshot::CosineWave(offset.X, Amplitude);
        offset.Y = Mirrored ? -wave : wave;
    }
    foeshot::Animate(*this, fx::ElapsedMs(gameTime), WaveSheet.Animation);
    Position = Centre + offset;
    CullAndHitPlayer();
    HitTiles();
}

void FastWaveShot::Draw(fw::SpriteBatch& batch) {
    auto sprite = [&](fw::Vector2 where, float shade) {
        DrawFrame(batch, Texture, WaveSheet, where, Frame, {.Colour = foeshot::WhiteTimes(shade), .Depth = Depth});
    };
    sprite(foeshot::Snapped(Position), 1.0f);
    // Each copy shows by its own chance, and only at a recorded point.
    fw::Random& random = GameState::SharedRandom;
    // Next is called before the count is checked, so each Draw takes two numbers from the shared
    // generator even without a trail. The chances are 8 in 10 and 5 in 10.
    if (random.Next(0, 10) > 1 && TrailRecorded >= 1) sprite(Trail[0], 0.6f);
    if (random.Next(0, 10) > 4 && TrailRecorded >= 2) sprite(Trail[1], 0.3f);
}

void FastWaveShot::OnHitWall(int, int) { foeshot::QuietImpact(*this); }

}  // namespace game
