#include "objects/structures/ProximityGate.h"

#include "level/KindNames.h"
#include "shell/ItemRecord.h"
#include "shell/ProgressRecord.h"

namespace game {

ProximityGate::ProximityGate(fw::Vector2 position) {
    Kind = kind::KindProximityGate;
    Position = position;
}

// Once opened, it stays open.
bool ProximityGate::RestoreSavedState(const ProgressRecord& progress, const std::string& levelName) {
    if (ItemRecord::LastMatch(progress.UsedObjects, levelName, Position)) {
        Side = 0;
        Closed = false;
        BarHeight = 0;
    }
    return true;
}

}  // namespace game
