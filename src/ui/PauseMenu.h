// The pause menu overlay. Until its pages arrive it is the least a pause needs: it opens over a
// silenced game and pause or cancel resumes play.
#pragma once

#include "fw/GameTime.h"

namespace fw {
class SpriteBatch;
}

namespace game {

class PauseMenu {
public:
    PauseMenu() = default;

    // Shows the menu on its first page and pauses the song.
    void Open();
    // One frame of the open menu, which closes itself.
    void Update(const fw::GameTime& gameTime);
    void Draw(fw::SpriteBatch& batch);

    // The menu is shown; while set, the gated input queries answer even with the controls locked.
    bool IsOpen = false;
    int MenuDepth = 0;  // 0 the item list, 1 a page
    int Selected = 0;
};

}  // namespace game
