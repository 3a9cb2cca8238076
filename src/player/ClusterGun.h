// List weapon: lobs one shell toward the facing side, which breaks into fragments on a wall; the gun
// is always drawn sideways and dips when it fires.
#pragma once

#include "player/Weapon.h"

namespace game {

class ClusterGun : public Weapon {
public:
    static constexpr float LobX = 10.0f;
    static constexpr float LobY = -8.0f;

    ClusterGun();

    void Update(const fw::GameTime& gameTime) override;
    void Fire() override;
    void Draw(fw::SpriteBatch& batch) override;

    float Cooldown = 0.0f;  // ms before the next press may fire
};

}  // namespace game
