// An invisible use spot that opens the HUD's terminal text panel (the station log). Only the level
// load places it; the level editor never saves it. While the panel is open the rest of the game
// stands still and this terminal scrolls and closes the panel.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class TextTerminal : public LevelObject {
public:
    static constexpr int HoldDelayMs = 300;  // a held direction waits this long, then moves a line a frame
    static constexpr int HeldLast = 488;     // the last first line a held direction reaches
    static constexpr int PressedLast = 487;  // ...and presses and drags
    // Where the terminal rooms' set-ups place it (world units): their maps draw the monitor in that cell.
    static constexpr fw::Vector2 RoomSpot{388.0f, 324.0f};

    explicit TextTerminal(fw::Vector2 position);

    void OnTouch(const std::string& axis) override;
    // Scrolling and closing; nothing while the panel is shut.
    void Update(const fw::GameTime& gameTime) override;
    bool RunsDuringTerminalText() const override { return true; }

    int HoldTimer = 0;       // milliseconds an up or down direction has been held
    float DragDelta = 0.0f;  // vertical distance of the current drag

private:
    void Close();
    void ScrollHeld(int ms, int& top);
    void Drag(int& top);
};

}  // namespace game
