// A spot that runs dialogue scripts.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class ScriptTrigger : public LevelObject {
public:
    explicit ScriptTrigger(fw::Vector2 position);

    int ActionScript = 0;     // run by the action input; 0 runs the fallback script, negative disables
    int ProximityScript = 0;  // run once when the player comes near; 0 none
    int OverlayRow = 0;       // overlay icon row
};

}  // namespace game
