// The heavy gunner: stands its ground and turns to face the player unless its level entry sets it
// patrolling, and lobs bombs that burst into a ring of bullets.
#pragma once

#include "enemies/FoeProperties.h"
#include "enemies/shooters/HeavyGunner.h"

namespace game {

// Stored kind name: "HeavyFoe136".
class StandingHeavyGunner : public HeavyGunner {
public:
    // The values its level file keeps and the editor tunes.
    static const FoeProperties& FileProperties();
    using StandingHeavyGunnerState = HeavyGunnerState;

    static constexpr float ShellSpeedLimit = 15.0f;

    explicit StandingHeavyGunner(fw::Vector2 position);

    bool Stands() const override { return Stationary; }
    std::shared_ptr<Projectile> MakeShell(fw::Vector2 at, fw::Vector2 velocity) const override;

    bool Stationary = true;  // stands and faces the player; clear, it patrols its band
};

}  // namespace game
