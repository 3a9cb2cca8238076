// The credits: the player sinks through the shaft while debris falls.
#include <algorithm>
#include <memory>

#include "combat/TumblingDebris.h"
#include "dialogue/CutsceneSprite.h"
#include "names/CueNames.h"
#include "player/Player.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shared/GameState.h"

namespace game::rooms::credits {

// The view stays black for the first two seconds.
constexpr float kFadeInMs = 2000.0f;
constexpr int kFadedOut = 255;
// The player sinks down the shaft's middle (pixels) this far a frame, to its floor line, where the
// landing's cutscene sprite shows.
constexpr float kShaftX = 1280.0f;
constexpr float kFloorLineY = 1400.0f;
constexpr float kSinkPerFrame = 2.0f;
constexpr int kLandedSprite = 6;
// Until he lands, a crash now and then (a drawn wait, ms) brings down a handful of debris from a
// spot drawn in a box near the shaft's top (its corner and spread, pixels).
struct Range {
    int Low, High;
};
constexpr Range kCrashGapMs{200, 4000};
constexpr int kDebrisPerCrash = 5;
constexpr int kDebrisLeft = 540;
constexpr int kDebrisSpreadX = 200;
constexpr int kDebrisTop = 100;
constexpr int kDebrisSpreadY = 100;
constexpr int kDebrisSize = 32;
// Each piece's look (one of ten variants from the first), spin, and depth: a whole part drawn in its
// range and a fraction in thousandths.
constexpr int kFirstDebrisVariant = 60;
constexpr int kDebrisVariants = 10;
constexpr Range kDebrisSpin{-9, 9};
constexpr Range kDebrisDepth{52, 60};
constexpr int kDepthFractionSteps = 1000;

void Setup(Level&, ProgressRecord&, int) {
    // The frame step sinks him through the shaft; his own update stays out of it.
    if (Player* player = ThePlayer()) player->Suspended = true;
}

// A fade-in, then the player sinks through a shaft while debris falls around him.
void Frame(RoomFrame& f) {
    Player& p = f.Hero;
    int& timer = f.Timer;
    if (GameState::LevelTime < kFadeInMs) {
        GameState::FadeAlpha = kFadedOut;
    } else {
        if (timer > 0) {
            timer -= f.Milliseconds;
        } else if (p.Position.Y < kFloorLineY) {
            SoundAtCamera(cue::CueCrash);
            timer = Draw(kCrashGapMs.Low, kCrashGapMs.High);
            for (int i = 0; i < kDebrisPerCrash; ++i) {
                // The draws in this order: variant, position x and y, spin, depth and its fraction.
                const int kind = kFirstDebrisVariant + Draw(0, kDebrisVariants);
                const float x = static_cast<float>(kDebrisLeft + Draw(0, kDebrisSpreadX));
                const float y = static_cast<float>(kDebrisTop + Draw(0, kDebrisSpreadY));
                const float spin = static_cast<float>(Draw(kDebrisSpin.Low, kDebrisSpin.High));
                const float whole = static_cast<float>(Draw(kDebrisDepth.Low, kDebrisDepth.High));
                const float depth =
                    whole + static_cast<float>(Draw(0, kDepthFractionSteps)) / static_cast<float>(kDepthFractionSteps);
                GameState::Debris.push_back(std::make_shared<TumblingDebris>(
                    fw::Vector2(x, y), fw::Vector2(), kDebrisSize, kDebrisSize, spin, depth, kind));
            }
        }
        if (p.Position.Y < kFloorLineY) {
            // Held at the floor line, so an odd start still lands on it and the sprite comes once.
            p.Position.Y = std::min(p.Position.Y + kSinkPerFrame, kFloorLineY);
            if (p.Position.Y >= kFloorLineY)
                GameState::CutsceneSprites.push_back(std::make_shared<CutsceneSprite>(kLandedSprite));
        }
    }
    p.Position.X = kShaftX;
}

}  // namespace game::rooms::credits
