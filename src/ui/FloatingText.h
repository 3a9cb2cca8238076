// One notification of the HUD's stack: a line of text in a black box with a blinking frame of its
// colour all round it, sliding in from the left, resting by the screen's edge with the whole frame in
// the picture and sliding out in its last second.
#pragma once

#include <string>

#include "fw/GameTime.h"
#include "fw/Math.h"

namespace fw {
class SpriteBatch;
}

namespace game {

class FloatingText {
public:
    static constexpr int LifeMs = 5000;
    static constexpr int SlideOutMs = 1000;    // the last second slides out
    static constexpr float SlideStep = 10.0f;  // pixels per frame, in and out
    static constexpr float StartY = 100.0f;    // the newest notification's row
    static constexpr int BlinkHalfMs = 250;    // the frame blinks with this half-period
    static constexpr int BoxPadding = 36;      // box width beyond the text
    static constexpr int BoxHeight = 32;
    static constexpr int FrameMargin = 4;  // the frame shows this far around the box, on every side
    // Where the box rests: its frame's left edge as far from the screen's edge as the frame is wide.
    static constexpr float RestX = 2.0f * static_cast<float>(FrameMargin);
    static constexpr float TextInsetX = 26.0f;
    static constexpr float TextInsetY = 6.0f;

    FloatingText(std::string text, fw::Color colour);

    void Update(const fw::GameTime& gameTime);
    void Draw(fw::SpriteBatch& batch) const;

    std::string Text;
    fw::Color TextColor;
    int Life = LifeMs;
    fw::Vector2 Position;    // top-left of the box, virtual screen
    bool AboutData = false;  // tells of the player's data: drawn above everything of play
};

}  // namespace game
