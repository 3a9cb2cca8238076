// The extending barriers as walls for the bouncing foes: one axis of push-out, like the cell pass.
#pragma once

#include "fw/Math.h"

namespace game::foegrid {

// Every barrier of the current level whose box meets the foe's box (built once from the truncated
// centre and size) puts the centre beside it on the named axis; the last one in list order stands.
// True when something pushed.
bool PushOutOfBarriers(fw::Vector2& centre, fw::Vector2 size, bool vertical);

}  // namespace game::foegrid
