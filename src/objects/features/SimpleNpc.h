// A standing character that talks.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include <array>

#include "objects/LevelObject.h"

namespace game {

class SimpleNpc : public LevelObject {
public:
    explicit SimpleNpc(fw::Vector2 position);

    fw::Vector2 TalkPosition;  // point handed to its scripts
    int ScriptCount = 0;
    std::array<int, 5> ScriptIds{};
    int AutoScriptId = 0;
    int AutoScriptRadius = 200;
};

}  // namespace game
