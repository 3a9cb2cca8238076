// List weapon: each press lays one beam along the aim; a cooldown of 60 updates between beams.
#pragma once

#include "player/Weapon.h"

namespace game {

class BeamGun : public Weapon {
public:
    static constexpr int CooldownUpdates = 60;
    // The cooldown stops counting here rather than running down for ever.
    static constexpr int CooldownFloor = -1;

    BeamGun();

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) const override;

    int Cooldown = 0;  // updates before the next beam

private:
    void LayBeam();
};

}  // namespace game
