// List weapon: throws one bouncing grenade per press.
#pragma once

#include "player/Weapon.h"

namespace game {

class GrenadeLauncher : public Weapon {
public:
    static constexpr float ThrowSpeed = 20.0f;
    static constexpr float SideLift = -5.0f;  // side throws leave slightly upward
    static constexpr float DownLift = 6.0f;

    GrenadeLauncher();

    void Update(const fw::GameTime& gameTime) override;
    void Fire() override;
    void Draw(fw::SpriteBatch& batch) override;

    float Cooldown = 0.0f;  // ms before the next press may fire
};

}  // namespace game
