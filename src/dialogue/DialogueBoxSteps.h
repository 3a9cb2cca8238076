// The steps the two dialogue boxes share: the panel's fade and the queueing of a new line.
#pragma once

#include <vector>

#include "dialogue/DialogueLine.h"

namespace game::dialoguebox {

// One frame of the panel's fade: with no line it falls towards closed, and an opening panel rises
// (from no lower than 0). True while the fade takes the frame: the box then neither types nor closes.
bool StepFade(int& fade, bool hasLines);
// Queues a line, the player's own lines signed with his chosen name; a line that opens the box
// starts with its speaker's label shown.
void Queue(std::vector<DialogueLine>& lines, int& revealed, DialogueLine line);

}  // namespace game::dialoguebox
