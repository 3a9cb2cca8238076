// Drawing the final boss: body, the top-hit scar, the six pods in their channels' states, the beams
// with their warning blinks, the thruster flame, and the defeat's two full-screen overlays.
#include <cmath>

#include "enemies/bosses/BossSheets.h"
#include "enemies/bosses/FinalFortress.h"
#include "fw/SpriteBatch.h"
#include "shared/Camera.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace fortressdraw {

constexpr float BodyLift = 32.0f;
constexpr float TopHitLift = 124.0f;
constexpr float PodSide = 236.0f;
constexpr float PodSpacing = 84.0f;
constexpr float RightPodTop = 176.0f;
// Larger than the right side's by 252, which is three spacings of 84. That cancels the index
// starting at 3, so pods 0 and 3 both sit at y - 208, 1 and 4 at y - 124, 2 and 5 at y - 40.
constexpr float LeftPodTop = 428.0f;  // with the left pods counted on from 3
constexpr int SweepBeamShowsBelow = 3000;
constexpr int AimedBeamShowsBelow = 600;
constexpr float FlameDrop = 160.0f;
// Half of the cover's width and height, which centres it on the camera. Change it together with
// the two sizes below.
const fw::Vector2 ScreenCoverCorner(650.0f, 370.0f);
constexpr int ScreenCoverWidth = 1300;
constexpr int ScreenCoverHeight = 740;
constexpr float FadeOverlayDepth = 100.0f;
constexpr float BlackOutDepth = 301.0f;

const fw::Vector2 BeamOffsets[FinalFortress::Pods] = {{200.0f, -176.0f},  {208.0f, -92.0f},  {208.0f, -8.0f},
                                                      {-208.0f, -176.0f}, {-208.0f, -92.0f}, {-208.0f, -8.0f}};

// In the sweep each beam blinks twice before it shows: the top right pod earlier than the others.
bool WSweepBeamShows(int pod, int c) {
    // The countdown falls from 4000, so the higher windows come first and the warnings alternate:
    // at 3550 only pod 0 shows, at 3350 the others, at 3250 pod 0 again, at 3150 the others. Below
    // 3000 all stay on until zero.
    if (c > 0 && c < SweepBeamShowsBelow) return true;
    if (pod == 0) return (c > 3500 && c < 3600) || (c > 3200 && c < 3300);
    return (c > 3300 && c < 3400) || (c > 3100 && c < 3200);
}

}  // namespace fortressdraw
}  // namespace

// Reads the fight's state without advancing it, but takes numbers from the same SharedRandom as
// the defeat's blasts, so adding or dropping a random call here shifts what later callers get.
void FinalFortress::Draw(fw::SpriteBatch& batch) {
    // Whole coordinates for the body, and every part is placed from them, so the parts move
    // together without fractional offsets.
    const float x = std::trunc(Position.X);
    const float y = std::trunc(Position.Y);
    const fw::Color white = fw::Color::White();
    const fw::SpriteEffects none = fw::SpriteEffects::None;
    DrawFrame(batch, Texture, BodySheet, fw::Vector2(x, y - fortressdraw::BodyLift),
              {Body.Frame, HitFlash > 0.0f ? 1 : 0}, {.Colour = white, .Effects = none, .Depth = Depth});
    if (TopHit.Frame != TopHitUnseen)
        DrawFrame(batch, TopHitTexture, TopHitSheet, fw::Vector2(x, y - fortressdraw::TopHitLift), TopHit.Frame,
                  {.Colour = white, .Effects = none, .Depth = Depth + 0.1f});
    for (int k = 0; k < Pods; ++k) {
        const bool right = k < Pods / 2;
        const float podY = y - fortressdraw::BodyLift + static_cast<float>(k) * fortressdraw::PodSpacing -
                           (right ? fortressdraw::RightPodTop : fortressdraw::LeftPodTop);
        const fw::Vector2 at(right ? x + fortressdraw::PodSide : x - fortressdraw::PodSide, podY);
        const fw::SpriteEffects flip = right ? none : fw::SpriteEffects::FlipHorizontally;
        const FrameLook behind{.Colour = white, .Effects = flip, .Depth = Depth - 1.0f};
        // A pod shows one channel even if several run: the launcher hides the beam, and the beam
        // hides the gun. An idle pod falls through to frame 0 of the beam texture.
        if (Launcher[k].Frame >= 0) {
            DrawFrame(batch, PodTexture, PodSheet, at, Launcher[k].Frame, behind);
        } else if (BeamChannel[k].Frame >= 0) {
            DrawFrame(batch, PodBeamTexture, PodSheet, at, BeamChannel[k].Frame, behind);
            // The same frame again, two depth units above the pod itself, which puts the glow in
            // front of the body while the pod stays behind it.
            DrawFrame(batch, BeamGlowTexture, PodSheet, at, BeamChannel[k].Frame,
                      {.Colour = white, .Effects = flip, .Depth = Depth + 1.0f});
        } else if (Gun[k].Frame >= 0) {
            DrawFrame(batch, PodTexture, PodSheet, at, Gun[k].Frame, behind);
        } else {
            DrawFrame(batch, PodBeamTexture, PodSheet, at, 0, behind);
        }
    }
    const bool sweep = IsAction(FinalFortressAction::Sweep);
    for (int k = 0; k < Pods; ++k) {
        const int c = BeamCountdown[k];
        // The current action decides how the shared countdown is read. An aimed beam starts at
        // 1600 and stays unseen for its first 1000 ms, until it drops below 600.
        const bool shows =
            sweep ? fortressdraw::WSweepBeamShows(k, c) : (c > 0 && c < fortressdraw::AimedBeamShowsBelow);
        if (!shows) continue;
        // A new factor between 0.5 and 2 for each visible beam in each frame, so the beams flicker
        // independently.
        const fw::Color flicker = white * (static_cast<float>(GameState::SharedRandom.Next(50, 200)) / 100.0f);
        // The half turn is added for drawing only; BeamAngle keeps the angle the fight step uses.
        DrawFrame(batch, BeamTexture, BeamSheet, fw::Vector2(x, y) + fortressdraw::BeamOffsets[k], {0, BeamStrip.Frame},
                  {.Colour = flicker, .Rotation = BeamAngle[k] + fw::Pi, .Effects = none, .Depth = Depth + 0.24f});
    }
    const float flameY = y + fortressdraw::FlameDrop + static_cast<float>(GameState::SharedRandom.Next(4));
    // Scale between 3.5 and 4.5, picked anew each frame; with the small random drop above it makes
    // the flame flutter.
    const float flameScale = static_cast<float>(GameState::SharedRandom.Next(35, 45)) / 10.0f;
    DrawFrame(batch, FlameTexture, bosssheet::Flame.WithScale(flameScale), fw::Vector2(x, flameY), 0,
              {.Colour = white, .Effects = none, .Depth = Depth - 0.011f});
    const fw::Vector2 camera = GameState::CameraInstance ? GameState::CameraInstance->Position : fw::Vector2();
    constexpr SpriteSheet Screen = PlainBox(fortressdraw::ScreenCoverWidth, fortressdraw::ScreenCoverHeight);
    if (FadeOverlay > 0.0f)
        DrawFrame(batch, GameState::FadeTexture, Screen, camera - fortressdraw::ScreenCoverCorner, 0,
                  {.Colour = white * FadeOverlay, .Effects = none, .Depth = fortressdraw::FadeOverlayDepth});
    // Its depth of 301 puts it over the fade overlay at 100, so the ending's black also covers a
    // fade that is already full.
    if (BlackOut > 0.0f)
        DrawFrame(batch, GameState::BlankTexture, Screen, camera - fortressdraw::ScreenCoverCorner, 0,
                  {.Colour = fw::Color(0, 0, 0) * BlackOut, .Effects = none, .Depth = fortressdraw::BlackOutDepth});
}

}  // namespace game
