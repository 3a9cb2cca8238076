// Back-buffer size and full-screen settings asked for by the game; applied to the device and
// window once they exist.
#pragma once

namespace fw {

class Game;

class GraphicsDeviceManager {
public:
    explicit GraphicsDeviceManager(Game& game);

    // The back buffer of headless runs. A window's back buffer is its drawable size instead.
    int PreferredBackBufferWidth = 1024;
    int PreferredBackBufferHeight = 768;
    bool IsFullScreen = false;
    // Shape of the window opened on a desktop: the largest of this aspect within WindowDisplayShare
    // of the display.
    int WindowAspectWidth = 16;
    int WindowAspectHeight = 9;
    static constexpr double WindowDisplayShare = 0.8;

    // Resizes the back buffer and switches the window's full-screen state to the preferred values.
    // Before the window exists this only records them.
    void ApplyChanges();
    // The player's switch (F11, Alt+Enter, the game's own setting): counted, so that a stored mode
    // read later (the settings at the end of loading) does not undo it.
    void ToggleFullScreen();
    bool SwitchedByPlayer() const { return playerSwitches_ > 0; }
    // A new start of the game: no switch made yet.
    void ForgetPlayerSwitches() { playerSwitches_ = 0; }

private:
    Game& game_;
    int playerSwitches_ = 0;
};

}  // namespace fw
