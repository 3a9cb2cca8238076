// What the hazards, spawners and props share: the shared generator's whole numbers and the hurt
// they deal.
#pragma once

#include "shared/GameState.h"

namespace game::props {

inline constexpr int ContactDamage = 2;  // every contact hazard's hit
inline constexpr int DamageNormal = 0;   // the kinds of Player::TakeDamage
inline constexpr int DamageShock = 1;

// low..high - 1 from the shared generator (low when high is not above it).
inline int Next(int low, int high) { return GameState::SharedRandom.Next(low, high); }
// The same as a float.
inline float NextF(int low, int high) { return static_cast<float>(GameState::SharedRandom.Next(low, high)); }

}  // namespace game::props
