// The heavy gunner: stands its ground and turns to face the player unless its level entry sets it
// patrolling, and lobs bombs that burst into a ring of bullets.
#pragma once

#include "enemies/foes1/HeavyGunner.h"
#include "level/FoeProperties.h"

namespace game {

class HeavyFoe136 : public HeavyGunner {
public:
    // The values its level file keeps and the editor tunes.
    static const FoeProperties& FileProperties();
    using HeavyFoe136State = HeavyGunnerState;

    static constexpr float ShellSpeedLimit = 15.0f;

    explicit HeavyFoe136(fw::Vector2 position);

    bool Stands() const override { return Stationary; }
    std::shared_ptr<Projectile> MakeShell(fw::Vector2 at, fw::Vector2 velocity) const override;

    bool Stationary = true;  // stands and faces the player; clear, it patrols its band
};

}  // namespace game
