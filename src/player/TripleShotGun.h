// List weapon: one slow returning shot along the aim; the gun is always drawn sideways and dips
// when it fires.
#pragma once

#include "player/Weapon.h"

namespace game {

class TripleShotGun : public Weapon {
public:
    static constexpr float ShotSpeed = 10.0f;

    TripleShotGun();

    void Update(const fw::GameTime& gameTime) override;
    void Fire() override;
    void Draw(fw::SpriteBatch& batch) override;

    float Cooldown = 0.0f;  // ms before the next press may fire
};

}  // namespace game
