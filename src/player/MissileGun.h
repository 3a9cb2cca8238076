// List weapon: one missile per press, homing on the nearest foe well inside the view, or flying
// straight when there is none.
#pragma once

#include <memory>

#include "player/Weapon.h"

namespace game {

class Enemy;

class MissileGun : public Weapon {
public:
    static constexpr float ShotSpeed = 20.0f;
    static constexpr float DownLift = 6.0f;
    static constexpr int ViewInset = 64;  // a foe this close to the view's edge is not locked on
    static constexpr int NoTargetDistance = 10000000;

    MissileGun();

    void Update(const fw::GameTime& gameTime) override;
    void Fire() override;
    void Draw(fw::SpriteBatch& batch) override;

    float Cooldown = 0.0f;  // ms before the next press may fire

    // The nearest foe well inside the camera view (an earlier one wins a tie); none without one.
    static std::shared_ptr<Enemy> PickTarget();
};

}  // namespace game
