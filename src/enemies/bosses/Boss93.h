// The boss of the moving-platform room.
// Its fight is its own; the level setup creates it at a fixed point before the fight.
#pragma once

#include "enemies/Enemy.h"

namespace game {

class Boss93 : public Enemy {
public:
    explicit Boss93(fw::Vector2 position);

    bool RunsOffView() const override { return true; }  // a boss fights on out of view

    int MaxHealth = 0;     // health at construction
    int ActionIndex = -1;  // -1 until the fight starts
    int Dying = 0;         // frames of the dying phase, 0 while it fights
    int Action = 0;        // the action under way
    int ActionTimer = 0;
    float AimAngle = 0.0f;

    static constexpr int StunnedAction = 9;  // a swallowed bomb stuns it
    // A bomb whose box lies wholly inside the zone under it (220 wide for bombs, 200 for grenades)
    // while it is in one of its ready actions is swallowed: stunned, it loses 35 (10 for a grenade).
    bool CatchesBomb(const fw::Rectangle& bombBox, bool grenade) override;
};

}  // namespace game
