// List weapon: a shotgun. Four pellets along the aim, fanned a little across it and staggered in
// depth; fired down in the air it kicks the player up hard.
#pragma once

#include "player/Weapon.h"

namespace game {

class ScatterGun : public Weapon {
public:
    static constexpr float DownLift = 6.0f;
    static constexpr int ReloadShowMs = 150;  // the reloading frame shows in the second half of the cooldown
    static constexpr int ReloadFrame = 3;

    ScatterGun();

    void Update(const fw::GameTime& gameTime) override;
    void Fire() override;
    void Draw(fw::SpriteBatch& batch) override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) const override;

    float Cooldown = 0.0f;  // ms before the next press may fire
};

}  // namespace game
