// Drawing the final boss: body, the top-hit scar, the six pods in their channels' states, the beams
// with their warning blinks, the thruster flame, and the defeat's two full-screen overlays.
#include <cmath>

#include "enemies/bosses/FinalFortress.h"
#include "fw/SpriteBatch.h"
#include "shared/Camera.h"
#include "shared/GameState.h"

namespace game {

namespace {

constexpr int kWBodyWidth = 128;
constexpr int kWBodyHeight = 96;
constexpr float kWBodyLift = 32.0f;
constexpr int kWTopHitWidth = 38;
constexpr int kWTopHitHeight = 15;
constexpr float kWTopHitLift = 124.0f;
constexpr int kWPodWidth = 86;
constexpr int kWPodHeight = 64;
constexpr float kWPodSide = 236.0f;
constexpr float kWPodSpacing = 84.0f;
constexpr float kWRightPodTop = 176.0f;
constexpr float kWLeftPodTop = 428.0f;  // with the left pods counted on from 3
constexpr int kWBeamStripWidth = 14;
constexpr float kWBeamLength = 1200.0f;
constexpr int kWSweepBeamShowsBelow = 3000;
constexpr int kWAimedBeamShowsBelow = 600;
constexpr int kWFlameWidth = 55;
constexpr int kWFlameHeight = 39;
constexpr float kWFlameDrop = 160.0f;
const fw::Vector2 kWOverlayCorner(650.0f, 370.0f);
constexpr int kWOverlayWidth = 1300;
constexpr int kWOverlayHeight = 740;
constexpr float kWFadeOverlayDepth = 100.0f;
constexpr float kWBlackOutDepth = 301.0f;

const fw::Vector2 kWBeamOffsets[FinalFortress::Pods] = {{200.0f, -176.0f},  {208.0f, -92.0f},  {208.0f, -8.0f},
                                                        {-208.0f, -176.0f}, {-208.0f, -92.0f}, {-208.0f, -8.0f}};

// In the sweep each beam blinks twice before it shows: the top right pod earlier than the others.
bool WSweepBeamShows(int pod, int c) {
    if (c > 0 && c < kWSweepBeamShowsBelow) return true;
    if (pod == 0) return (c > 3500 && c < 3600) || (c > 3200 && c < 3300);
    return (c > 3300 && c < 3400) || (c > 3100 && c < 3200);
}

fw::Rectangle WPodFrame(int frame) { return {frame * kWPodWidth, 0, kWPodWidth, kWPodHeight}; }

}  // namespace

void FinalFortress::Draw(fw::SpriteBatch& batch) {
    const float x = std::trunc(Position.X);
    const float y = std::trunc(Position.Y);
    const fw::Color white = fw::Color::White();
    const fw::SpriteEffects none = fw::SpriteEffects::None;
    batch.Draw(Texture, fw::Vector2(x, y - kWBodyLift),
               fw::Rectangle(BodyFrame * kWBodyWidth, HitFlash > 0.0f ? kWBodyHeight : 0, kWBodyWidth, kWBodyHeight),
               white, 0.0f, fw::Vector2(64.0f, 48.0f), Enemy::ArtScale, none, Depth);
    if (TopHitFrame >= 0)
        batch.Draw(TopHitTexture, fw::Vector2(x, y - kWTopHitLift),
                   fw::Rectangle(TopHitFrame * kWTopHitWidth, 0, kWTopHitWidth, kWTopHitHeight), white, 0.0f,
                   fw::Vector2(19.0f, 15.0f), Enemy::ArtScale, none, Depth + 0.1f);
    for (int k = 0; k < Pods; ++k) {
        const bool right = k < Pods / 2;
        const float podY =
            y - kWBodyLift + static_cast<float>(k) * kWPodSpacing - (right ? kWRightPodTop : kWLeftPodTop);
        const fw::Vector2 at(right ? x + kWPodSide : x - kWPodSide, podY);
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
        const bool shows = sweep ? WSweepBeamShows(k, c) : (c > 0 && c < kWAimedBeamShowsBelow);
        if (!shows) continue;
        const fw::Color flicker = white * (static_cast<float>(GameState::SharedRandom.Next(50, 200)) / 100.0f);
        batch.Draw(BeamTexture, fw::Vector2(x, y) + kWBeamOffsets[k], fw::Rectangle(0, BeamRow, kWBeamStripWidth, 1),
                   flicker, BeamAngle[k] + fw::Pi, fw::Vector2(7.0f, 0.0f), fw::Vector2(Enemy::ArtScale, kWBeamLength),
                   none, Depth + 0.24f);
    }
    const float flameY = y + kWFlameDrop + static_cast<float>(GameState::SharedRandom.Next(4));
    const float flameScale = static_cast<float>(GameState::SharedRandom.Next(35, 45)) / 10.0f;
    batch.Draw(FlameTexture, fw::Vector2(x, flameY), fw::Rectangle(0, 0, kWFlameWidth, kWFlameHeight), white, 0.0f,
               fw::Vector2(27.0f, 20.0f), flameScale, none, Depth - 0.011f);
    const fw::Vector2 camera = GameState::CameraInstance ? GameState::CameraInstance->Position : fw::Vector2();
    const fw::Rectangle screen(0, 0, kWOverlayWidth, kWOverlayHeight);
    if (FadeOverlay > 0.0f)
        batch.Draw(GameState::FadeTexture, camera - kWOverlayCorner, screen, white * FadeOverlay, 0.0f, fw::Vector2(),
                   1.0f, none, kWFadeOverlayDepth);
    if (BlackOut > 0.0f)
        batch.Draw(GameState::BlankTexture, camera - kWOverlayCorner, screen, fw::Color(0, 0, 0) * BlackOut, 0.0f,
                   fw::Vector2(), 1.0f, none, kWBlackOutDepth);
}

}  // namespace game
