// The numbered dialogue scripts, started by triggers, characters, bosses, the player, level setup
// and the level script. Until the scripts' own lines and actions are written, a run is only
// recorded, and only the scripts whose effects others wait for act.
#pragma once

#include "fw/Math.h"

namespace game {

class DialogueScripts {
public:
    // Starts script `scriptId` with the speaker at `position`. Script 2000 marks itself seen in the
    // progress record.
    static void Run(int scriptId, fw::Vector2 position);

    // The last run (LastScriptId, LastPosition, RunCount), from the shared-state list.
#define DIALOGUE_SCRIPT_STATE(Type, Name, ...) static Type Name;
#include "shell/SharedStateList.h"
};

}  // namespace game
