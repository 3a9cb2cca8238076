/*
 * Moves an enemy shot along a cosine curve and draws it with fading copies behind it. The
 * constructor fixes a centre, and each update carries the shot's offset from that centre forward,
 * so Centre must stay put during the flight. Wave alone supplies the height, which lets a derived
 * shot change the curve by overriding it. The new position is stored before the player and tile
 * checks, so both test where the shot now is.
 */
#include "combat/WaveShot.h"

#include <algorithm>
#include <cmath>

#include "combat/EffectSupport.h"
#include "combat/FoeShotSteps.h"
#include "combat/ShotSupport.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "names/AssetNames.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace waveshot {
struct Copy {
    float Shade;
    int ScaleLow, ScaleHigh;
};
// Row i styles Trail[i], newest first, so the table needs at least TrailPoints rows.
constexpr Copy Copies[] = {{0.8f, 4, 7}, {0.6f, 4, 7}, {0.4f, 3, 6}, {0.2f, 2, 5}};
}  // namespace waveshot
}  // namespace

WaveShot::WaveShot(fw::Vector2 position, int direction) {
    Position = position;
    Texture = foeshot::Sheet(asset::AssetWaveShot);
    Depth = foeshot::DepthBelow(89.0, 1000);
    Direction = direction;
    // The centre lies 140 to the left for either direction. The height there is -80 * cos(140 /
    // 80), about 14.3 below the muzzle.
    Centre = position - fw::Vector2(CentreBehind, 0.0f);
    // Both twins start on the first wave's curve; the first update puts each on its own.
    Position =
        Centre +
        fw::Vector2(CentreBehind, -Amplitude * static_cast<float>(std::cos(static_cast<double>(CentreBehind) / 80.0)));
    Damage = WaveDamage;
}

float WaveShot::Wave(float u) const {
    return -Amplitude * static_cast<float>(std::cos(static_cast<double>(u) / static_cast<double>(Amplitude)));
}

void WaveShot::Update(const fw::GameTime& gameTime) {
    if (TrailStep == 1) {
        TrailStep = 0;
        // Shifts from the back because the ranges overlap; the oldest point drops out.
        std::copy_backward(Trail, Trail + TrailPoints - 1, Trail + TrailPoints);
        Trail[0] = Position;
        TrailRecorded = std::min(TrailRecorded + 1, TrailPoints);
    } else {
        ++TrailStep;
    }
    // Only the X offset carries over for a moving shot, as Y is replaced from Wave.
    fw::Vector2 offset = Position - Centre;
    if (Direction == DirectionRight || Direction == DirectionLeft) {
        offset.X += Direction == DirectionRight ? Step : -Step;
        offset.Y = Wave(offset.X);
    }
    foeshot::Animate(*this, fx::ElapsedMs(gameTime), WaveSheet.Animation);
    Position = Centre + offset;
    CullAndHitPlayer();
    HitTiles();
}

void WaveShot::Draw(fw::SpriteBatch& batch) {
    fw::Random& random = GameState::SharedRandom;
    DrawFrame(batch, Texture, WaveSheet.WithScale(static_cast<float>(random.Next(4, 8))), foeshot::Snapped(Position),
              Frame, {.Depth = Depth});
    // Only recorded points get a copy: none hangs at the world's origin early in the flight.
    for (int i = 0; i < TrailRecorded; ++i)
        DrawFrame(batch, Texture,
                  WaveSheet.WithScale(
                      static_cast<float>(random.Next(waveshot::Copies[i].ScaleLow, waveshot::Copies[i].ScaleHigh))),
                  Trail[i], Frame,
                  {.Colour = foeshot::WhiteTimes(waveshot::Copies[i].Shade),
                   .Depth = Depth - 0.1f * static_cast<float>(i + 1)});
}

void WaveShot::OnHitWall(int, int) { foeshot::QuietImpact(*this); }

void WaveShot::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    DrawPelletGlow(batch, renderer, ShotGlowAlpha);
}

}  // namespace game
