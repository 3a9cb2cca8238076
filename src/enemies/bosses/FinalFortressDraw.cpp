// Drawing the final boss: body, the top-hit scar, the six pods in their channels' states, the beams
// with their warning blinks, the thruster flame, and the defeat's two full-screen overlays.
#include <cmath>

#include "enemies/bosses/FinalFortress.h"
#include "fw/SpriteBatch.h"
#include "shared/Camera.h"
#include "shared/GameState.h"

namespace game {

namespace {

constexpr int BodyWidth = 128;
constexpr int BodyHeight = 96;
constexpr float BodyLift = 32.0f;
constexpr int TopHitWidth = 38;
constexpr int TopHitHeight = 15;
constexpr float TopHitLift = 124.0f;
constexpr int PodWidth = 86;
constexpr int PodHeight = 64;
constexpr float PodSide = 236.0f;
constexpr float PodSpacing = 84.0f;
constexpr float RightPodTop = 176.0f;
constexpr float LeftPodTop = 428.0f;  // with the left pods counted on from 3
constexpr int BeamStripWidth = 14;
constexpr float BeamLength = 1200.0f;
constexpr int SweepBeamShowsBelow = 3000;
constexpr int AimedBeamShowsBelow = 600;
constexpr int FlameWidth = 55;
constexpr int FlameHeight = 39;
constexpr float FlameDrop = 160.0f;
const fw::Vector2 ScreenCoverCorner(650.0f, 370.0f);
constexpr int ScreenCoverWidth = 1300;
constexpr int ScreenCoverHeight = 740;
constexpr float FadeOverlayDepth = 100.0f;
constexpr float BlackOutDepth = 301.0f;

const fw::Vector2 BeamOffsets[FinalFortress::Pods] = {{200.0f, -176.0f},  {208.0f, -92.0f},  {208.0f, -8.0f},
                                                      {-208.0f, -176.0f}, {-208.0f, -92.0f}, {-208.0f, -8.0f}};

// In the sweep each beam blinks twice before it shows: the top right pod earlier than the others.
bool WSweepBeamShows(int pod, int c) {
    if (c > 0 && c < SweepBeamShowsBelow) return true;
    if (pod == 0) return (c > 3500 && c < 3600) || (c > 3200 && c < 3300);
    return (c > 3300 && c < 3400) || (c > 3100 && c < 3200);
}

fw::Rectangle WPodFrame(int frame) { return {frame * PodWidth, 0, PodWidth, PodHeight}; }

}  // namespace

void FinalFortress::Draw(fw::SpriteBatch& batch) {
    const float x = std::trunc(Position.X);
    const float y = std::trunc(Position.Y);
    const fw::Color white = fw::Color::White();
    const fw::SpriteEffects none = fw::SpriteEffects::None;
    batch.Draw(Texture, fw::Vector2(x, y - BodyLift),
               fw::Rectangle(BodyFrame * BodyWidth, HitFlash > 0.0f ? BodyHeight : 0, BodyWidth, BodyHeight), white,
               0.0f, fw::Vector2(64.0f, 48.0f), Enemy::ArtScale, none, Depth);
    if (TopHitFrame >= 0)
        batch.Draw(TopHitTexture, fw::Vector2(x, y - TopHitLift),
                   fw::Rectangle(TopHitFrame * TopHitWidth, 0, TopHitWidth, TopHitHeight), white, 0.0f,
                   fw::Vector2(19.0f, 15.0f), Enemy::ArtScale, none, Depth + 0.1f);
    for (int k = 0; k < Pods; ++k) {
        const bool right = k < Pods / 2;
        const float podY = y - BodyLift + static_cast<float>(k) * PodSpacing - (right ? RightPodTop : LeftPodTop);
        const fw::Vector2 at(right ? x + PodSide : x - PodSide, podY);
        const fw::SpriteEffects flip = right ? none : fw::SpriteEffects::FlipHorizontally;
        const fw::Vector2 origin(43.0f, 32.0f);
        if (LauncherFrame[k] >= 0) {
            batch.Draw(PodTexture, at, WPodFrame(LauncherFrame[k]), white, 0.0f, origin, Enemy::ArtScale, flip,
                       Depth - 1.0f);
        } else if (BeamFrame[k] >= 0) {
            batch.Draw(PodBeamTexture, at, WPodFrame(BeamFrame[k]), white, 0.0f, origin, Enemy::ArtScale, flip,
                       Depth - 1.0f);
            batch.Draw(BeamGlowTexture, at, WPodFrame(BeamFrame[k]), white, 0.0f, origin, Enemy::ArtScale, flip,
                       Depth + 1.0f);
        } else if (GunFrame[k] >= 0) {
            batch.Draw(PodTexture, at, WPodFrame(GunFrame[k]), white, 0.0f, origin, Enemy::ArtScale, flip,
                       Depth - 1.0f);
        } else {
            batch.Draw(PodBeamTexture, at, WPodFrame(0), white, 0.0f, origin, Enemy::ArtScale, flip, Depth - 1.0f);
        }
    }
    const bool sweep = IsAction(FinalFortressAction::Sweep);
    for (int k = 0; k < Pods; ++k) {
        const int c = BeamCountdown[k];
        const bool shows = sweep ? WSweepBeamShows(k, c) : (c > 0 && c < AimedBeamShowsBelow);
        if (!shows) continue;
        const fw::Color flicker = white * (static_cast<float>(GameState::SharedRandom.Next(50, 200)) / 100.0f);
        batch.Draw(BeamTexture, fw::Vector2(x, y) + BeamOffsets[k], fw::Rectangle(0, BeamRow, BeamStripWidth, 1),
                   flicker, BeamAngle[k] + fw::Pi, fw::Vector2(7.0f, 0.0f), fw::Vector2(Enemy::ArtScale, BeamLength),
                   none, Depth + 0.24f);
    }
    const float flameY = y + FlameDrop + static_cast<float>(GameState::SharedRandom.Next(4));
    const float flameScale = static_cast<float>(GameState::SharedRandom.Next(35, 45)) / 10.0f;
    batch.Draw(FlameTexture, fw::Vector2(x, flameY), fw::Rectangle(0, 0, FlameWidth, FlameHeight), white, 0.0f,
               fw::Vector2(27.0f, 20.0f), flameScale, none, Depth - 0.011f);
    const fw::Vector2 camera = GameState::CameraInstance ? GameState::CameraInstance->Position : fw::Vector2();
    const fw::Rectangle screen(0, 0, ScreenCoverWidth, ScreenCoverHeight);
    if (FadeOverlay > 0.0f)
        batch.Draw(GameState::FadeTexture, camera - ScreenCoverCorner, screen, white * FadeOverlay, 0.0f, fw::Vector2(),
                   1.0f, none, FadeOverlayDepth);
    if (BlackOut > 0.0f)
        batch.Draw(GameState::BlankTexture, camera - ScreenCoverCorner, screen, fw::Color(0, 0, 0) * BlackOut, 0.0f,
                   fw::Vector2(), 1.0f, none, BlackOutDepth);
}

}  // namespace game
