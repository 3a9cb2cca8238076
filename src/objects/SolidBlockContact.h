// The contact rule shared by the solid blocks: the player lands on top, bumps his head from below and
// is pushed out sideways (with a wall slide in the air), so a block acts like a solid tile. Every kind
// that is solid this way calls it from its OnTouch, with what it changes in the rule.
#pragma once

#include <string>

#include "fw/Math.h"

namespace game {

class SolidBlockContact {
public:
    static constexpr float BlockSize = 64.0f;

    // What a block kind changes in the shared rule.
    struct Variant {
        bool LandingClearsBoost = true;  // the landing also ends the jet
        bool LandingDust = true;         // a landing from the air makes dust
        float BumpSpeedLimit = -12.0f;   // fastest rise kept when bumping from below
        bool PadStickHolds = true;       // the pad stick pushing right keeps the contact like the Right key
        // The block's width and height: where a bump from below and a push to the right put the player.
        // The blocks are 64 square; a wider block passes its own size so no push leaves him inside it.
        fw::Vector2 Extent{BlockSize, BlockSize};
    };

    // Applies the rule for a block whose top-left corner is `block`, found by the pass of `axis`.
    static void Apply(const std::string& axis, fw::Vector2 block, const Variant& variant);
    static void Apply(const std::string& axis, fw::Vector2 block) { Apply(axis, block, Variant{}); }

    // The falling or slowly rising player holds on at the block's side: his vertical speed and
    // wall-slide state. Shared by every rule that lets him slide down a solid side.
    static void WallSlide(float blockY);
};

}  // namespace game
