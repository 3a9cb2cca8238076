// A short-lived invisible probe shot (140 ms): it bursts the armed touch hazards it meets and hurts
// the foes it overlaps, then meets walls. Nothing in the game fires it; it is kept with its rules.
#pragma once

#include "combat/PlayerWeaponShot.h"

namespace game {

class ProbeShot : public PlayerWeaponShot {
public:
    static constexpr int DefaultDamage = 1;
    static constexpr int LifeMs = 140;

    ProbeShot(fw::Vector2 position, fw::Vector2 velocity);

    void Update(const fw::GameTime& gameTime) override;
    // Ends with flecks all around; no flash, no cue.
    void OnHitWall(int column, int row) override;

    float LifeTimer = 0.0f;  // ms since it was fired
};

}  // namespace game
