#include "objects/structures/LevelDoor.h"

#include <utility>

#include "level/KindNames.h"

namespace game {

LevelDoor::LevelDoor(int entryId, std::string targetLevel, fw::Vector2 position, fw::Vector2 size)
    : EntryId(entryId), TargetLevel(std::move(targetLevel)) {
    Kind = kind::KindLevelDoor;
    Position = position;
    Size = size;
    Depth = 50.01f;
}

}  // namespace game
