// The second dialogue overlay (the ending's lines and narration): each line stays a fixed time and
// then closes by itself.
#pragma once

#include <string>
#include <vector>

#include "fw/GameTime.h"

namespace fw {
class SpriteBatch;
}

namespace game {

class DialogueBoxAlt {
public:
    static constexpr int LineCloseCount = 120;  // updates a shown line stays

    DialogueBoxAlt() = default;

    // One frame: counts the shown line's hold up and closes the line at LineCloseCount.
    void Update(const fw::GameTime& gameTime);
    void Draw(fw::SpriteBatch& batch);

    std::vector<std::string> Lines;
    float SlideOffset = 0.0f;
    int LineHoldCounter = 0;  // set below 0 to keep the next line longer
};

}  // namespace game
