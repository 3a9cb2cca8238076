// A door that loads another level.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include <string>

#include "objects/LevelObject.h"

namespace game {

class LevelDoor : public LevelObject {
public:
    LevelDoor(int entryId, std::string targetLevel, fw::Vector2 position, fw::Vector2 size);

    int EntryId = 0;          // entry id handed to the load; also how an arriving player finds this door
    std::string TargetLevel;  // level loaded when the door is used
    bool Enabled = true;      // the door reacts to the player
    fw::Vector2 Parallax;     // only X is used: the door's drawing shifts by (camera X - 640) x it
    int DoorFrame = 0;
    int AnimationRow = 0;  // 0 idle, 28 opening or closing
    bool Closing = false;
};

}  // namespace game
