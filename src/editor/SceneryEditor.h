// Developer editor mode for the level's scenery props (runs only while the development flag is cleared).
#pragma once

#include "fw/Math.h"

namespace game {

class SceneryEditor {
public:
    SceneryEditor() = default;

    // Writes the mode's group of the current level back into the level file.
    void Save();

    // The mode is on.
    bool Enabled = false;
    fw::Vector2 ViewPosition{0.0f, 0.0f};
    float Zoom = 1.0f;
};

}  // namespace game
