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
constexpr float FadeInMs = 2000.0f;
constexpr int FadedOut = 255;
// The player sinks down the shaft's middle (pixels) this far a frame, to its floor line, where the
// landing's cutscene sprite shows.
constexpr float ShaftX = 1280.0f;
constexpr float FloorLineY = 1400.0f;
constexpr float SinkPerFrame = 2.0f;
constexpr int LandedSprite = 6;
// Until he lands, a crash now and then (a drawn wait, ms) brings down a handful of debris from a
// spot drawn in a box near the shaft's top (its corner and spread, pixels).
struct Range {
    int Low, High;
};
constexpr Range CrashGapMs{200, 4000};
constexpr int DebrisPerCrash = 5;
constexpr int DebrisLeft = 540;
constexpr int DebrisSpreadX = 200;
constexpr int DebrisTop = 100;
constexpr int DebrisSpreadY = 100;
constexpr int DebrisSize = 32;
// Each piece's look (one of ten variants from the first), spin, and depth: a whole part drawn in its
// range and a fraction in thousandths.
constexpr int FirstDebrisVariant = 60;
constexpr int DebrisVariants = 10;
constexpr Range DebrisSpin{-9, 9};
constexpr Range DebrisDepth{52, 60};
constexpr int DepthFractionSteps = 1000;

void Setup(Level&, ProgressRecord&, int) {
    // The frame step sinks him through the shaft; his own update stays out of it.
    if (Player* player = ThePlayer()) player->Suspended = true;
}

// A fade-in, then the player sinks through a shaft while debris falls around him.
void Frame(RoomFrame& f) {
    Player& p = f.Hero;
    int& timer = f.Timer;
    if (GameState::LevelTime < FadeInMs) {
        GameState::FadeAlpha = FadedOut;
    } else {
        if (timer > 0) {
            timer -= f.Milliseconds;
        } else if (p.Position.Y < FloorLineY) {
            SoundAtCamera(cue::CueCrash);
            timer = Draw(CrashGapMs.Low, CrashGapMs.High);
            for (int i = 0; i < DebrisPerCrash; ++i) {
                // The draws in this order: variant, position x and y, spin, depth and its fraction.
                const int kind = FirstDebrisVariant + Draw(0, DebrisVariants);
                const float x = static_cast<float>(DebrisLeft + Draw(0, DebrisSpreadX));
                const float y = static_cast<float>(DebrisTop + Draw(0, DebrisSpreadY));
                const float spin = static_cast<float>(Draw(DebrisSpin.Low, DebrisSpin.High));
                const float whole = static_cast<float>(Draw(DebrisDepth.Low, DebrisDepth.High));
                const float depth =
                    whole + static_cast<float>(Draw(0, DepthFractionSteps)) / static_cast<float>(DepthFractionSteps);
                GameState::Debris.push_back(std::make_shared<TumblingDebris>(
                    fw::Vector2(x, y), fw::Vector2(), DebrisSize, DebrisSize, spin, depth, kind));
            }
        }
        if (p.Position.Y < FloorLineY) {
            // Held at the floor line, so an odd start still lands on it and the sprite comes once.
            p.Position.Y = std::min(p.Position.Y + SinkPerFrame, FloorLineY);
            if (p.Position.Y >= FloorLineY)
                GameState::CutsceneSprites.push_back(std::make_shared<CutsceneSprite>(LandedSprite));
        }
    }
    p.Position.X = ShaftX;
}

}  // namespace game::rooms::credits
