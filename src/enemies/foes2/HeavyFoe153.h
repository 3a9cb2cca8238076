// The heavy gunner's twin: the same armoured body in its own colours, patrolling its band unless its
// level entry sets the band to 0, and lobbing dripping bombs a little shorter.
#pragma once

#include "enemies/foes1/HeavyGunner.h"

namespace game {

class HeavyFoe153 : public HeavyGunner {
public:
    using HeavyFoe153State = HeavyGunnerState;

    static constexpr float ShellSpeedLimit = 13.0f;

    explicit HeavyFoe153(fw::Vector2 position);

    bool Stands() const override { return PatrolRange == 0; }
    std::shared_ptr<Projectile> MakeShell(fw::Vector2 at, fw::Vector2 velocity) const override;
};

}  // namespace game
