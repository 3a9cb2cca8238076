// The game's animated logo, shown over the game-over screen: four frames looping while it drifts
// slowly up and down near the top of the screen. One instance, made while the content loads.
#pragma once

#include <memory>

#include "fw/GameTime.h"
#include "fw/Math.h"
#include "shared/SpriteSheet.h"

namespace fw {
class SpriteBatch;
class Texture2D;
}  // namespace fw

namespace game {

class TitleLogo {
public:
    static constexpr int FrameMilliseconds = 81;  // a frame shows at least this long
    static constexpr int FrameCount = 4;
    static constexpr SheetAnimation FrameSteps{
        .FrameMs = FrameMilliseconds, .Last = FrameCount - 1, .StepsAtFrameMs = true};
    static constexpr int FrameWidth = 100;
    static constexpr int FrameHeight = 62;
    static constexpr float BobTop = 248.0f;
    static constexpr float BobBottom = 272.0f;
    static constexpr float DrawLift = 16.0f;  // drawn this far above its position
    static constexpr float DrawScale = 4.0f;

    // Loads the frame sheet through the shared content manager (none without one).
    TitleLogo();

    // A frame step every 81 ms and the drift between 248 and 272.
    void Update(const fw::GameTime& gameTime);
    // The current frame, centred 16 above the position, into a batch the caller has begun.
    void Draw(fw::SpriteBatch& batch) const;

    std::shared_ptr<fw::Texture2D> frameSheet;
    fw::Vector2 position{640.0f, 260.0f};
    float bobStep = 0.01f;
    SheetClock frameClock;
};

}  // namespace game
