// List weapon: rapid fire while the fire key is held, one shot each 100 ms, one energy unit per four
// shots; each shot drifts a little across its line and ejects a cartridge case.
#pragma once

#include "player/Weapon.h"

namespace game {

class AutoGun : public Weapon {
public:
    static constexpr int ShotCooldownMs = 100;
    static constexpr int ShotsPerUnit = 4;
    static constexpr float ShotSpeed = 20.0f;
    static constexpr float DownLift = 2.2f;
    static constexpr int CasingKind = 999;
    static constexpr int CasingWidth = 12;
    static constexpr int CasingHeight = 16;

    AutoGun();

    // New energy starts the count of shots per energy unit afresh.
    void OnEnergyGained() override;

    int ShotsLeftInUnit() const override { return ShotsPerEnergy; }

    void Update(const fw::GameTime& gameTime) override;
    void Fire() override;
    void Draw(fw::SpriteBatch& batch) override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) const override;

    float Cooldown = 0.0f;              // ms before the next shot
    int ShotsPerEnergy = ShotsPerUnit;  // shots left before the next energy unit is spent

private:
    static void EjectCasing(fw::Vector2 start);
};

}  // namespace game
