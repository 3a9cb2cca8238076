// The heavy gunner's twin: the same armoured body in its own colours, patrolling its band unless its
// level entry sets the band to 0, and lobbing dripping bombs a little shorter.
#pragma once

#include "enemies/shooters/HeavyGunner.h"

namespace game {

// Stored kind name: "HeavyFoe153".
class PatrollingHeavyGunner : public HeavyGunner {
public:
    using PatrollingHeavyGunnerState = HeavyGunnerState;

    static constexpr float ShellSpeedLimit = 13.0f;

    explicit PatrollingHeavyGunner(fw::Vector2 position);

    bool Stands() const override { return PatrolRange == 0; }
    std::shared_ptr<Projectile> MakeShell(fw::Vector2 at, fw::Vector2 velocity) const override;
};

}  // namespace game
