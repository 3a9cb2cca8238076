// The contact rule shared by the solid 64x64 blocks: the player lands on top, bumps his head from
// below and is pushed out sideways (with a wall slide in the air), so a block acts like a solid tile.
#pragma once

#include <string>

#include "fw/Math.h"

namespace game {

class SolidBlockContact {
public:
    // What a block kind changes in the shared rule.
    struct Variant {
        bool LandingClearsBoost = true;  // the landing also ends the jet
        bool LandingDust = true;         // a landing from the air makes dust
        float BumpSpeedLimit = -12.0f;   // fastest rise kept when bumping from below
        bool PadStickHolds = true;       // the pad stick pushing right keeps the contact like the Right key
    };

    // Applies the rule for a block whose top-left corner is `block`, found by the pass of `axis`.
    static void Apply(const std::string& axis, fw::Vector2 block, const Variant& variant);
    static void Apply(const std::string& axis, fw::Vector2 block) { Apply(axis, block, Variant{}); }
};

}  // namespace game
