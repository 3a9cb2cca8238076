// A short-lived invisible probe shot (140 ms): it bursts the armed touch hazards it meets and hurts
// the foes it overlaps, then meets walls. Nothing in the game fires it; it is kept with its rules.
#pragma once

#include "combat/Projectile.h"

namespace game {

class ProbeShot : public Projectile {
public:
    bool HurtsFoeSegments() const override { return true; }  // a player weapon's shot
    static constexpr int DefaultDamage = 1;
    static constexpr int LifeMs = 140;

    ProbeShot(fw::Vector2 position, fw::Vector2 velocity);

    void Update(const fw::GameTime& gameTime) override;
    // Ends with flecks all around; no flash, no cue.
    void OnHitWall(int column, int row) override;
};

}  // namespace game
