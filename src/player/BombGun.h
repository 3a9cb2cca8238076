// List weapon: one slow bomb shot along the aim that bursts into a falling spray on a wall; the
// launch throws the player up (fired down) or back (fired sideways).
#pragma once

#include "player/Weapon.h"

namespace game {

class BombGun : public Weapon {
public:
    static constexpr float ShotSpeed = 10.0f;
    static constexpr float DownThrow = -20.0f;
    static constexpr float PushBack = 8.0f;

    BombGun();

    void Update(const fw::GameTime& gameTime) override;
    void Fire() override;
    void Draw(fw::SpriteBatch& batch) override;

    float Cooldown = 0.0f;  // ms before the next press may fire
};

}  // namespace game
