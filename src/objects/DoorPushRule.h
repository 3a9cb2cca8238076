// The contact rule of the upright barriers (sliding doors, gates and shutters), run in the player's
// horizontal pass while the barrier blocks: he is put flush against its side and stops moving
// sideways, free to slide or fall along it. Every kind that pushes the player sideways this way calls
// it with its own constants.
#pragma once

#include "fw/Math.h"

namespace game {

class DoorPushRule {
public:
    struct Variant {
        // A player right of the barrier's X is put at X + Reach - 8 (the barrier's width, or a fixed 64).
        float Reach = 64.0f;
        // Gate rules: the wall flags also need no strong upward push, the right wall flag is set for
        // any airborne player on the left before he is moved, and holding toward it is the full
        // Right query (binding, stick, controller) rather than the binding or the stick alone.
        bool Gate = false;
    };

    // Applies the rule for a barrier standing at `barrier` (its top-left corner).
    static void Apply(fw::Vector2 barrier, const Variant& variant);
};

}  // namespace game
