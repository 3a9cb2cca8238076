#include "objects/structures/LeverPanel.h"

#include "level/KindNames.h"
#include "shell/ItemRecord.h"
#include "shell/ProgressRecord.h"

namespace game {

LeverPanel::LeverPanel(fw::Vector2 position) {
    Kind = kind::KindLeverPanel;
    Position = position;
}

bool LeverPanel::RestoreSavedState(const ProgressRecord& progress, const std::string& levelName) {
    if (const ItemRecord* r = ItemRecord::LastMatch(progress.SwitchStates, levelName, Position))
        On = ItemRecord::ParseState(r->Tag);
    return true;
}

}  // namespace game
