// The speech bubble over a speaker; an empty line list means no bubble shows. Until its own drawing
// and pacing arrive, a line shows whole and the confirm input moves on to the next.
#pragma once

#include <string>
#include <vector>

#include "fw/GameTime.h"
#include "fw/Math.h"

namespace fw {
class SpriteBatch;
}

namespace game {

class SpeechBubble {
public:
    SpeechBubble() = default;

    // Adds a line: the speaker's name, the text and where the bubble points.
    void AddLine(const std::string& name, const std::string& text, fw::Vector2 at);
    // One frame: the action or confirm input closes the line shown.
    void Update(const fw::GameTime& gameTime);
    void Draw(fw::SpriteBatch& batch);

    std::vector<std::string> Lines;  // the texts, first shown first
    std::vector<std::string> Names;  // the speaker of each line added through AddLine
    fw::Vector2 Position;            // where the bubble points (world units)
};

}  // namespace game
