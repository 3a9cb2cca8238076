// A terminal with a code keypad.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class CodeEntryTerminal : public LevelObject {
public:
    explicit CodeEntryTerminal(fw::Vector2 position);

    bool RunsDuringCodeEntry() const override { return Active; }  // its keypad is open

    bool Active = false;  // its keypad is the HUD's open code entry
};

}  // namespace game
