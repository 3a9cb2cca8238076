// What the foes that pace their patrol and stop to fire share (the beam walker and the deflecting
// shooter): the state is the sheet row they show, walking, turning or firing; the update runs the
// frame timer, the row's step and the sprite's flip by facing before the base's flash countdown and
// death test; past a patrol bound they stand on it and turn round in two frames.
#pragma once

#include "enemies/Enemy.h"

namespace game {

class PacingShooter : public Enemy {
public:
    // The frame timer by the frame's milliseconds, the step of the row's state, the flip by facing,
    // then the base update.
    void Update(const fw::GameTime& gameTime) override;

protected:
    // The sheet rows of the three states, and how long each frame of the turn lasts.
    struct Pacing {
        int WalkingRow;
        int TurningRow;
        int FiringRow;
        float TurnStepMs;
    };

    explicit PacingShooter(const Pacing& pacing);

    virtual void Walk() = 0;
    virtual void Fire() = 0;
    // Two frames of the turn, then it walks the other way.
    void Turn();
    // Past either patrol bound it is put back on the bound and starts to turn; true if it was.
    bool TurnAtPatrolBound();

private:
    Pacing pacing_;
};

}  // namespace game
