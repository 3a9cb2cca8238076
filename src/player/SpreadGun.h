// List weapon: nine shots over the half circle centred on the aim.
#pragma once

#include "player/Weapon.h"

namespace game {

class SpreadGun : public Weapon {
public:
    static constexpr float DownLift = 2.5f;
    static constexpr int VolleyShots = 9;
    static constexpr float ShotSpeed = 20.0f;

    SpreadGun();

    void Update(const fw::GameTime& gameTime) override;
    void Fire() override;
    void Draw(fw::SpriteBatch& batch) override;

    float Cooldown = 0.0f;  // ms before the next press may fire
};

}  // namespace game
