// The value panel overlay; its three values are saved with the slot.
#pragma once

#include "fw/GameTime.h"

namespace fw {
class SpriteBatch;
}

namespace game {

class ValuePanel {
public:
    ValuePanel() = default;

    // One frame of the open panel (opened from the pause menu); cancel closes it.
    void Update(const fw::GameTime& gameTime);
    void Draw(fw::SpriteBatch& batch);

    bool IsOpen = false;
    int FirstLine = 0;
    int SecondLine = 0;
    int ThirdLine = 0;
};

}  // namespace game
