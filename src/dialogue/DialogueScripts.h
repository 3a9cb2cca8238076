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

    static int LastScriptId;
    static fw::Vector2 LastPosition;
    static int RunCount;
};

}  // namespace game
