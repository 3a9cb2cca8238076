#include "objects/features/OpenableChest.h"

#include "level/KindNames.h"
#include "shell/ItemRecord.h"
#include "shell/ProgressRecord.h"

namespace game {

OpenableChest::OpenableChest(fw::Vector2 position) {
    Kind = kind::KindOpenableChest;
    Position = position;
}

// An opened chest stays open.
bool OpenableChest::RestoreSavedState(const ProgressRecord& progress, const std::string& levelName) {
    if (ItemRecord::LastMatch(progress.UsedObjects, levelName, Position)) Frame = 10;
    return true;
}

}  // namespace game
