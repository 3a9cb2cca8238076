#include "dialogue/DialogueScripts.h"

#include "shell/MainGame.h"
#include "shell/ProgressRecord.h"

namespace game {

void DialogueScripts::Run(int scriptId, fw::Vector2 position) {
    LastScriptId = scriptId;
    LastPosition = position;
    ++RunCount;
    if (scriptId == 2000 && MainGame::ProgressRecordInstance) MainGame::ProgressRecordInstance->StoryFlag1 = true;
}

}  // namespace game
