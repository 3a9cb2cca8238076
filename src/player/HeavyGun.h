// List weapon: one heavy shot per press, held back only by the player's shoot pose, with a six-frame
// muzzle blast of random size that stays on the side it was fired.
#pragma once

#include "player/Weapon.h"

namespace game {

class HeavyGun : public Weapon {
public:
    static constexpr float ShotSpeed = 20.0f;
    static constexpr int BlastFrameMs = 31;
    static constexpr int BlastLastFrame = 5;
    static constexpr int JumpCutLockMs = 1000;

    HeavyGun();

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    // The shot itself; the base Fire stays empty.
    void FireShot();

    SheetClock Blast{.Frame = -1};  // frames 0..5 while a blast shows; -1: none
    float BlastScale = PixelScale;
    int BlastAim = 0;  // the aim and facing at the shot
    int BlastFacing = 0;
};

}  // namespace game
