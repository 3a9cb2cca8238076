// The numbered dialogue scripts, started by characters, triggers, bosses, the player, the level
// setup and the level script. A run turns the player toward the speaker, queues the script's lines
// in a dialogue box and makes the script's immediate story changes; the lines show over the
// following frames and an action line changes the world when it closes.
#pragma once

#include <string>

#include "fw/Math.h"

namespace game {

class DialogueScripts {
public:
    // What a room asks of the scripts run in it (level/RoomRules.h).
    struct Rules {
        // While the story sends the player to the forge, the fallback script tells him this is the place.
        bool SentToTheForgeHere = false;
    };

    static constexpr int DropArrival = 666;  // the arrival through a drop entrance: no turn
    static constexpr int Fallback = 9999;    // a trigger's script when it names none

    // Runs script `scriptId` at the script point `at` (normally the speaker's position). An id with
    // no script only places the player.
    static void Run(int scriptId, fw::Vector2 at);

    // The six words the scripts build texts from; they follow the saved sprite-set flag.
    struct VariantWords {
        const char* Name;
        const char* Word[5];
    };
    static const VariantWords& Words();
    // A line of the player's own (its speaker is the standard character's label) is signed with
    // the chosen character's name, in its speaker and at the head of its text.
    static void SignPlayerLine(std::string& speaker, std::string& text);

    // The last run (LastScriptId, LastPosition, RunCount), from the shared-state list.
#define DIALOGUE_SCRIPT_STATE(Type, Name, ...) static Type Name;
#include "shared/SharedStateList.h"
};

}  // namespace game
