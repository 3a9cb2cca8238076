// Drawing the final boss: body, the top-hit scar, the six pods in their channels' states, the beams
// with their warning blinks, the thruster flame, and the defeat's two full-screen overlays.
#include <cmath>

#include "enemies/bosses/Boss91.h"
#include "fw/SpriteBatch.h"
#include "shell/Camera.h"
#include "shell/MainGame.h"

namespace game {

namespace {

constexpr float kB91WScale = 4.0f;
constexpr int kB91WBodyWidth = 128;
constexpr int kB91WBodyHeight = 96;
constexpr float kB91WBodyLift = 32.0f;
constexpr int kB91WTopHitWidth = 38;
constexpr int kB91WTopHitHeight = 15;
constexpr float kB91WTopHitLift = 124.0f;
constexpr int kB91WPodWidth = 86;
constexpr int kB91WPodHeight = 64;
constexpr float kB91WPodSide = 236.0f;
constexpr float kB91WPodSpacing = 84.0f;
// The left pods' top is 252 more, which is three spacings of 84, so pods 3 to 5 line up with 0 to
// 2: pods 0 and 3 both stand at y - 208.
constexpr float kB91WRightPodTop = 176.0f;
constexpr float kB91WLeftPodTop = 428.0f;  // with the left pods counted on from 3
constexpr int kB91WBeamStripWidth = 14;
constexpr float kB91WBeamLength = 1200.0f;
constexpr float kB91WPi = 3.14159265f;
// These limits match those below which the pods fire, so a beam is drawn steadily just while its
// shots can come; change both together.
constexpr int kB91WSweepBeamShowsBelow = 3000;
constexpr int kB91WAimedBeamShowsBelow = 600;
constexpr int kB91WFlameWidth = 55;
constexpr int kB91WFlameHeight = 39;
constexpr float kB91WFlameDrop = 160.0f;
// Half of 1300 by 740, so that the overlays are centred on the camera's position.
const fw::Vector2 kB91WOverlayCorner(650.0f, 370.0f);
constexpr int kB91WOverlayWidth = 1300;
constexpr int kB91WOverlayHeight = 740;
constexpr float kB91WFadeOverlayDepth = 100.0f;
constexpr float kB91WBlackOutDepth = 301.0f;

// Each beam starts 32 below its pod's centre: pod 0 is drawn at y - 208, its beam at y - 176.
const fw::Vector2 kB91WBeamOffsets[Boss91::Pods] = {{200.0f, -176.0f},  {208.0f, -92.0f},  {208.0f, -8.0f},
                                                    {-208.0f, -176.0f}, {-208.0f, -92.0f}, {-208.0f, -8.0f}};

int kB91WR(int min, int max) { return MainGame::SharedRandom.Next(min, max); }

// In the sweep each beam blinks twice before it shows: the top right pod earlier than the others.
bool kB91WSweepBeamShows(int pod, int c) {
    if (c > 0 && c < kB91WSweepBeamShowsBelow) return true;
    // The sweep countdown runs at a third of the clock: at 16 ms a frame it loses 5, so a blink of
    // 100 lasts about 20 frames.
    if (pod == 0) return (c > 3500 && c < 3600) || (c > 3200 && c < 3300);
    return (c > 3300 && c < 3400) || (c > 3100 && c < 3200);
}

fw::Rectangle kB91WPodFrame(int frame) { return {frame * kB91WPodWidth, 0, kB91WPodWidth, kB91WPodHeight}; }

}  // namespace

void Boss91::Draw(fw::SpriteBatch& batch) {
    // Truncated as in Emitter, so the drawn pods and the points their shots leave from move by the
    // same whole pixels.
    const float x = std::trunc(Position.X);
    const float y = std::trunc(Position.Y);
    const fw::Color white = fw::Color::White();
    const fw::SpriteEffects none = fw::SpriteEffects::None;
    // The flash frames lie in the second row, 96 pixels down the sheet, and share the body's
    // column.
    batch.Draw(Texture, fw::Vector2(x, y - kB91WBodyLift),
               fw::Rectangle(BodyFrame * kB91WBodyWidth, HitFlash > 0.0f ? kB91WBodyHeight : 0, kB91WBodyWidth,
                             kB91WBodyHeight),
               white, 0.0f, fw::Vector2(64.0f, 48.0f), kB91WScale, none, Depth);
    // A negative frame means no scar.
    if (TopHitFrame >= 0)
        batch.Draw(TopHitTexture, fw::Vector2(x, y - kB91WTopHitLift),
                   fw::Rectangle(TopHitFrame * kB91WTopHitWidth, 0, kB91WTopHitWidth, kB91WTopHitHeight), white, 0.0f,
                   fw::Vector2(19.0f, 15.0f), kB91WScale, none, Depth + 0.1f);
    for (int k = 0; k < Pods; ++k) {
        const bool right = k < Pods / 2;
        const float podY =
            y - kB91WBodyLift + static_cast<float>(k) * kB91WPodSpacing - (right ? kB91WRightPodTop : kB91WLeftPodTop);
        const fw::Vector2 at(right ? x + kB91WPodSide : x - kB91WPodSide, podY);
        const fw::SpriteEffects flip = right ? none : fw::SpriteEffects::FlipHorizontally;
        const fw::Vector2 origin(43.0f, 32.0f);
        // Channels can overlap on a pod, so one is drawn by rank: launcher, beam, gun. An idle pod
        // shows the beam sheet's first frame.
        if (LauncherFrame[k] >= 0) {
            batch.Draw(PodTexture, at, kB91WPodFrame(LauncherFrame[k]), white, 0.0f, origin, kB91WScale, flip,
                       Depth - 1.0f);
        } else if (BeamFrame[k] >= 0) {
            batch.Draw(PodBeamTexture, at, kB91WPodFrame(BeamFrame[k]), white, 0.0f, origin, kB91WScale, flip,
                       Depth - 1.0f);
            // The glow uses the same frame as the pod, at a depth above the body's while the pod
            // itself is below it.
            batch.Draw(BeamGlowTexture, at, kB91WPodFrame(BeamFrame[k]), white, 0.0f, origin, kB91WScale, flip,
                       Depth + 1.0f);
        } else if (GunFrame[k] >= 0) {
            batch.Draw(PodTexture, at, kB91WPodFrame(GunFrame[k]), white, 0.0f, origin, kB91WScale, flip, Depth - 1.0f);
        } else {
            batch.Draw(PodBeamTexture, at, kB91WPodFrame(0), white, 0.0f, origin, kB91WScale, flip, Depth - 1.0f);
        }
    }
    const bool sweep = IsAction(Boss91Action::Sweep);
    for (int k = 0; k < Pods; ++k) {
        const int c = BeamCountdown[k];
        const bool shows = sweep ? kB91WSweepBeamShows(k, c) : (c > 0 && c < kB91WAimedBeamShowsBelow);
        if (!shows) continue;
        // The strength varies from 0.5 to 1.99. Drawing takes numbers from the shared random
        // source, so it also shifts what the game logic draws next.
        const fw::Color flicker = white * (static_cast<float>(kB91WR(50, 200)) / 100.0f);
        // One row of the strip is stretched to 56 by 1200 from its top middle. Unrotated it hangs
        // down, while angle 0 means up, hence the added half turn.
        batch.Draw(BeamTexture, fw::Vector2(x, y) + kB91WBeamOffsets[k],
                   fw::Rectangle(0, BeamRow, kB91WBeamStripWidth, 1), flicker, BeamAngle[k] + kB91WPi,
                   fw::Vector2(7.0f, 0.0f), fw::Vector2(kB91WScale, kB91WBeamLength), none, Depth + 0.24f);
    }
    const float flameY = y + kB91WFlameDrop + static_cast<float>(MainGame::SharedRandom.Next(4));
    const float flameScale = static_cast<float>(kB91WR(35, 45)) / 10.0f;
    batch.Draw(FlameTexture, fw::Vector2(x, flameY), fw::Rectangle(0, 0, kB91WFlameWidth, kB91WFlameHeight), white,
               0.0f, fw::Vector2(27.0f, 20.0f), flameScale, none, Depth - 0.011f);
    const fw::Vector2 camera = MainGame::CameraInstance ? MainGame::CameraInstance->Position : fw::Vector2();
    const fw::Rectangle screen(0, 0, kB91WOverlayWidth, kB91WOverlayHeight);
    // Both overlays belong to the boss's own drawing, so the ending needs the boss to stay in the
    // level and be drawn.
    if (FadeOverlay > 0.0f)
        batch.Draw(MainGame::FadeTexture, camera - kB91WOverlayCorner, screen, white * FadeOverlay, 0.0f, fw::Vector2(),
                   1.0f, none, kB91WFadeOverlayDepth);
    if (BlackOut > 0.0f)
        batch.Draw(MainGame::BlankTexture, camera - kB91WOverlayCorner, screen, fw::Color(0, 0, 0) * BlackOut, 0.0f,
                   fw::Vector2(), 1.0f, none, kB91WBlackOutDepth);
}

}  // namespace game
