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
    void ToggleFullScreen();

private:
    Game& game_;
};

}  // namespace fw
