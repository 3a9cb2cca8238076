// The hopping gunner: walks its patrol band, hops toward the player now and then, and when the player
// comes level with it either fires an orb or lobs a bomb. It breaks into pieces that let four swarm
// hoppers out.
#pragma once

#include "enemies/Enemy.h"

namespace game {

// Stored kind name: "Foe163".
class HoppingGunner : public Enemy {
public:
    // States, also the sheet rows (1, 6 and 7 are never entered).
    static constexpr int Idle = 0;
    static constexpr int WalkRight = 2;
    static constexpr int WalkLeft = 3;
    static constexpr int ShootRight = 4;
    static constexpr int ShootLeft = 5;
    static constexpr int ThrowRight = 8;
    static constexpr int ThrowLeft = 9;

    static constexpr int StartHealth = 15;
    static constexpr int ContactDamage = 2;
    static constexpr int DefaultShotDamage = 6;
    static constexpr float FlashMs = 100.0f;
    static constexpr float IdleMs = 500.0f;
    static constexpr float WalkStepMs = 333.0f;
    static constexpr float ThrowStepMs = 100.0f;
    static constexpr int FireFrame = 2;  // the orb leaves, or the bomb, on reaching this frame
    static constexpr int LastAttackFrame = 3;
    static constexpr SheetAnimation ThrowPose{.FrameMs = ThrowStepMs, .Last = LastAttackFrame};  // played once
    static constexpr float HopSpeedY = -10.0f;
    static constexpr float HopSpeedX = 4.0f;
    static constexpr float Gravity = 0.4f;
    static constexpr float MaxFallSpeed = 12.0f;
    static constexpr float WalkSpeed = 1.0f;  // also its speed away from a wall
    static constexpr float ShotSpeed = 10.0f;
    static constexpr int HoppersReleased = 4;

    explicit HoppingGunner(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    void Die() override;

    bool Attacking() const;

    int ShotDamage = DefaultShotDamage;  // written into every orb it fires
    bool OnGround = false;               // set by the vertical tile pass
    int State = WalkRight;
    int AttackCooldown = 0;  // frames; no attack is chosen while it is above 0
    int JumpTimer = 0;       // frames to the next hop

private:
    void Walk();
    void Shoot();
    void Throw();
    void Move();
};

}  // namespace game
