#include "objects/structures/Checkpoint.h"

#include "level/KindNames.h"
#include "shell/MainGame.h"
#include "shell/ProgressRecord.h"

namespace game {

Checkpoint::Checkpoint(fw::Vector2 position) {
    Kind = kind::KindSwingingCheckpoint;
    Position = position;
}

// A checkpoint marked 999 stands only where the slot's last checkpoint is, unless the menu option
// flag is set.
bool Checkpoint::RestoreSavedState(const ProgressRecord& progress, const std::string&) {
    if (MainGame::MenuOptionFlag || Parameter.X != 999.0f) return true;
    return progress.CheckpointPosition == Position + fw::Vector2(-4.0f, -64.0f);
}

}  // namespace game
