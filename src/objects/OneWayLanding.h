// The landing rule of the platforms the player can jump through: he passes them from below and from
// the sides, and lands on one only when his feet reach its top strip while he is neither rising fast
// nor hovering. Each kind tests the rule in its own OnTouch with its own numbers and does what
// follows a landing itself; this is the one home of the test and of the landing.
#pragma once

#include "fw/Math.h"
#include "objects/OneWayRule.h"
#include "player/Player.h"
#include "shared/InputState.h"

namespace game {

namespace oneway {

inline constexpr float PlayerHeight = 64.0f;
inline constexpr int FeetInset = 8;
inline constexpr int FeetWidth = 48;

// The gates every kind shares: not rising at the rule's limit or faster, not hovering.
inline bool MayLand(const Player& player, const OneWayRule& rule) {
    return player.Velocity.Y > rule.RiseLimit && !player.Boosting;
}

// His feet box meets the strip of a platform of `width` whose top-left is `top` (strict overlap).
inline bool FeetOnStrip(const Player& player, fw::Vector2 top, float width, const OneWayRule& rule) {
    const fw::Rectangle feet(static_cast<int>(player.Position.X) + FeetInset,
                             static_cast<int>(player.Position.Y) + rule.FeetOffset, FeetWidth, rule.FeetHeight);
    const fw::Rectangle strip(static_cast<int>(top.X), static_cast<int>(top.Y), static_cast<int>(width),
                              rule.StripHeight);
    return feet.Intersects(strip);
}

// Both of the above.
inline bool Meets(const Player& player, fw::Vector2 top, float width, const OneWayRule& rule) {
    return MayLand(player, rule) && FeetOnStrip(player, top, width, rule);
}

// He stands on a platform whose top is at `platformY`: on the ground, the double jump ready again, the
// given vertical speed and fall term, his feet on the top.
inline void Land(Player& player, float platformY, float landingSpeed, float fallTerm) {
    player.OnGround = true;
    player.DoubleJumpUsed = false;
    player.Velocity.Y = landingSpeed;
    player.FallTerm = fallTerm;
    player.Position.Y = platformY - PlayerHeight;
}

// Jump pressed in this frame while Down is held: the drop through a one-way surface.
inline bool DropKeysPressed() { return InputState::JumpPressed() && InputState::DownHeld(); }

}  // namespace oneway
}  // namespace game
