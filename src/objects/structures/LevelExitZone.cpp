#include "objects/structures/LevelExitZone.h"

#include <utility>

#include "level/KindNames.h"

namespace game {

LevelExitZone::LevelExitZone(int entryId, std::string targetLevel, fw::Vector2 position)
    : EntryId(entryId), TargetLevel(std::move(targetLevel)) {
    Kind = kind::KindLevelExitZone;
    Position = position;
    Size = fw::Vector2(64.0f, 192.0f);
    Depth = 50.01f;
}

}  // namespace game
