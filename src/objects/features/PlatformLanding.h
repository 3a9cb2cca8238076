// The landing the dropped and the splitting platforms share: a player coming down (not rising fast,
// not under his jet) whose feet meet the platform's top strip stands on it.
#pragma once

#include "fw/Math.h"

namespace game {

class LevelObject;
class Player;

namespace platformlanding {

inline constexpr float RisingLimit = -10.0f;  // rising at this speed or faster, he passes through
inline constexpr float StandingFall = 4.0f;   // the vertical speed he keeps while standing on it

// Lands the player on the platform when his feet box meets its top strip: he stands on it with
// the given fall term. Answers whether he landed.
bool Land(Player& player, const LevelObject& platform, float fallTerm);

}  // namespace platformlanding
}  // namespace game
