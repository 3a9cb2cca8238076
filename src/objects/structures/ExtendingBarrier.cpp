#include "objects/structures/ExtendingBarrier.h"

#include "level/KindNames.h"
#include "shell/ItemRecord.h"
#include "shell/ProgressRecord.h"

namespace game {

ExtendingBarrier::ExtendingBarrier(int channel, int orientation, fw::Vector2 position)
    : Channel(channel), Orientation(orientation) {
    Kind = kind::KindExtendingBarrier;
    Position = position;
}

bool ExtendingBarrier::RestoreSavedState(const ProgressRecord& progress, const std::string& levelName) {
    if (const ItemRecord* r = ItemRecord::LastMatch(progress.SwitchStates, levelName, Position))
        Extended = ItemRecord::ParseState(r->Tag);
    return true;
}

}  // namespace game
