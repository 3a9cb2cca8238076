// The special weapon, kept apart from the list weapons and fired with its own key: a tap fires a
// small shot; holding builds a charge (a glow, sparks, a rising cue, then a flicker and a looping cue
// when full); releasing a full charge fires a heavy shot with a release flash. Its shots cost nothing.
#pragma once

#include <array>
#include <memory>

#include "player/Weapon.h"

namespace fw {
class Cue;
}

namespace game {

class ChargeGun : public Weapon {
public:
    // One tap-shot muzzle flash.
    struct MuzzleFlash {
        SheetClock Steps{.Frame = -1};  // frame -1: idle
        float Scale = PixelScale;
        int Aim = 0;
        int Facing = 0;
    };

    static constexpr int TapCooldownMs = 30;
    static constexpr int TapShotLimit = 50;   // no tap shot while this many are alive
    static constexpr int ChargeShowMs = 200;  // the glow, cue and sparks start past this
    static constexpr int FullChargeMs = 900;  // a release past this fires the heavy shot
    static constexpr int GlowFrameMs = 50;
    static constexpr int GlowLastFrame = 5;
    static constexpr int ReleaseFirstFrame = 6;
    static constexpr int ReleaseLastFrame = 12;
    static constexpr int FlashFrameMs = 30;  // the release flash and the tap flashes
    static constexpr int FlashLastFrame = 5;
    static constexpr int ChargeShowFrames = 250;
    static constexpr int SparkStepMs = 100;
    static constexpr int MaxSparks = 9;
    static constexpr float ShotSpeed = 20.0f;
    static constexpr int JumpCutLockMs = 1000;

    ChargeGun();
    ~ChargeGun() override;

    void Update(const fw::GameTime& gameTime) override;
    // The tap shot.
    void Fire() override;
    void Draw(fw::SpriteBatch& batch) override;
    // The tap flash and the full-charge flare; drawn while the charge gun is the one shown.
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) const override;
    // The charged shot.
    void FireCharged();
    void SpawnChargeParticles(fw::Vector2 point);
    // Drops a charge in progress, glow included.
    void CancelCharge();
    // Drops a charge in progress (time and cues) but keeps the glow frame.
    void StopCharge();

    std::shared_ptr<fw::Cue> FullChargeCue;
    std::shared_ptr<fw::Cue> ChargingCue;
    std::shared_ptr<fw::Texture2D> FlashTexture;    // 6 frames of 27x24
    std::shared_ptr<fw::Texture2D> GlowTexture;     // frames of 28x28, 13 used
    std::shared_ptr<fw::Texture2D> ReleaseTexture;  // 7 frames of 37x26
    float ChargeTime = 0.0f;                        // ms the key has been held in this charge
    bool ChargingCueStarted = false;
    float Cooldown = 0.0f;  // ms before the next tap shot
    std::array<MuzzleFlash, 3> Flashes{};
    SheetClock Glow{.Frame = -1};  // frame -1 off; 0..5 the charge loop; 6..12 the release flash
    int ReleaseAim = 0;
    int ReleaseFacing = 0;
    fw::Vector2 MuzzlePoint{0.0f, 0.0f};

private:
    void TapStep();
    void ChargeStep(int ms);
    void ReleaseStep();
    void StepFlashes(int ms);
    void SilenceCues();
    // The muzzle and velocity of both shots by aim: up and down add the wall offset, side shots sink
    // with the arm.
    fw::Vector2 ShotMuzzle(fw::Vector2& velocity) const;
};

}  // namespace game
