// The pause menu overlay.
#pragma once

namespace game {

class PauseMenu {
public:
    PauseMenu() = default;

    // Shows the menu.
    void Open();

    // The menu is shown; while set, the gated input queries answer even with the controls locked.
    bool IsOpen = false;
};

}  // namespace game
