// A character that shows up and runs a script when the player comes near.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class ScriptedNpc : public LevelObject {
public:
    explicit ScriptedNpc(fw::Vector2 position);

    void PlacedFromFile() override { BaseY = static_cast<int>(Position.Y); }

    int ScriptId = 0;         // script run on showing up
    int TriggerRadius = 300;  // trigger square half side
    int BaseY = 0;            // Y it bobs around
    bool Present = false;     // shown (appearing or bobbing)
};

}  // namespace game
