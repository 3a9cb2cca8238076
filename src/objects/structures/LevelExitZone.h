// An area at the playfield's edge that loads another level.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include <string>

#include "objects/LevelObject.h"

namespace game {

class LevelExitZone : public LevelObject {
public:
    LevelExitZone(int entryId, std::string targetLevel, fw::Vector2 position);

    int EntryId = 0;
    std::string TargetLevel;
    int Side = 0;  // 1 arrive walking right, -1 left, other values by position
};

}  // namespace game
