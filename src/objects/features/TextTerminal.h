// An invisible use spot that opens the HUD's terminal text panel. Only the level load places it; the
// level editor never saves it.
// Its behaviour and drawing are its own; the level setup creates it and sets the fields below.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class TextTerminal : public LevelObject {
public:
    explicit TextTerminal(fw::Vector2 position);

    bool RunsDuringTerminalText() const override { return true; }

    int HoldTimer = 0;       // milliseconds an up or down direction has been held
    float DragDelta = 0.0f;  // vertical distance of the current drag
};

}  // namespace game
