// What every character that talks shares: whether a dialogue shows, the gate of its talk prompt,
// and the player's small box against its proximity square.
#pragma once

#include <string>

#include "fw/Math.h"

namespace game::talk {

inline constexpr int PromptUse = 1;           // the plain action prompt
inline constexpr int PromptTalk = 3;          // the talk prompt
inline constexpr float CooldownMs = 1000.0f;  // no prompt for this long after a conversation
inline constexpr int PlayerProbe = 10;        // side of the player's box in the proximity tests

// The main box (and the alternate box when asked) holds no lines.
bool BoxesEmpty(bool withAlt);
// ...and the speech bubble holds none either.
bool NothingShowing();
// The touch that may offer a talk: the horizontal pass, the player on the ground, no bubble and no
// main-box lines, and the character's cooldown run out.
bool TalkGate(const std::string& axis, float cooldown);
// The square of half side `radius` around the truncated `centre`, and the player's small box at his
// truncated position: overlapping (touching is not enough) or wholly inside.
fw::Rectangle ProximitySquare(fw::Vector2 centre, int radius);
bool PlayerBoxTouches(const fw::Rectangle& square);
bool PlayerBoxInside(const fw::Rectangle& square);
// 1 when the player stands right of x, else -1.
int FacingToPlayer(float x);
// A script count from outside held to what the script table has room for.
int UsableCount(int count, int max);

}  // namespace game::talk
