// The value panel: a sub-screen of the pause menu that pages through one of three text files,
// fifteen lines at a time, keeping one scroll value per file. The values are saved with the slot;
// nothing in play opens the panel, so in practice they only travel between the slot and memory.
#pragma once

#include <string>

#include "fw/GameTime.h"

namespace fw {
class SpriteBatch;
}

namespace game {

class ValuePanel {
public:
    static constexpr int FirstLineCap = 7124;
    static constexpr int SecondLineCap = 8009;
    static constexpr int ThirdLineCap = 8504;
    static constexpr int LinesPerPage = 15;
    static constexpr int PageStep = 150;  // up and down move ten pages
    static constexpr float LineSpacing = 27.0f;

    ValuePanel();

    // One frame of the open panel: cancel closes it, the directions page through the file.
    void Update(const fw::GameTime& gameTime);
    void Draw(fw::SpriteBatch& batch);

    // Each value within 0 and its cap.
    void ClampValues();
    // Line index of a file (zero-based; below 0 gives the first line); empty past the end or when
    // the file cannot be read.
    static std::string FileLine(const std::string& path, int index);

    std::string ThirdFile;
    std::string SecondFile;
    std::string FirstFile;
    bool IsOpen = false;
    int FirstLine = 0;
    int SecondLine = 0;
    int ThirdLine = 0;
    int Page = 0;  // 0 none, 1..3 the page shown
};

}  // namespace game
