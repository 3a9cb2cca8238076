// Developer editor mode for the level's level objects (runs only while the development flag is cleared).
#pragma once

#include "fw/GameTime.h"
#include "fw/Math.h"

namespace fw {
class SpriteBatch;
}

namespace game {

class LevelObjectEditor {
public:
    LevelObjectEditor() = default;

    // Writes the mode's group of the current level back into the level file.
    void Save();
    // One frame of the mode; nothing happens while it is off.
    void Update(const fw::GameTime& gameTime);
    // Draws the mode's overlay into the gameplay screen's overlay batch while the mode is on.
    void Draw(fw::SpriteBatch& batch);

    // The mode is on.
    bool Enabled = false;
    fw::Vector2 ViewPosition{0.0f, 0.0f};
    float Zoom = 1.0f;
    fw::Vector2 ViewTarget{0.0f, 0.0f};  // the view's second point, kept with the position
};

}  // namespace game
