// The shield gunner: walks its band on the ground only, stops to fire an orb at a player level with
// it, and carries a shield on the side it faces that turns most shots straight up. It breaks into
// pieces that let six swarm hoppers out.
#pragma once

#include "enemies/Enemy.h"

namespace game {

// Stored kind name: "Foe166".
class ShieldGunner : public Enemy {
public:
    // States, also the sheet rows.
    static constexpr int WalkRight = 0;
    static constexpr int WalkLeft = 1;
    static constexpr int ShootRight = 2;
    static constexpr int ShootLeft = 3;

    static constexpr int StartHealth = 15;
    static constexpr int ContactDamage = 5;
    static constexpr int DefaultShotDamage = 6;
    static constexpr float FlashMs = 100.0f;
    static constexpr int FireFrame = 4;
    static constexpr int LastShootFrame = 5;
    static constexpr int FirstOpenFrame = 3;  // frames 3 and 4 of the shot leave it unguarded
    static constexpr int LastOpenFrame = 4;
    static constexpr float SteepShot = 5.0f;  // a shot falling or rising faster than this gets past the shield
    static constexpr float WalkSpeed = 2.0f;
    static constexpr float Gravity = 0.4f;
    static constexpr float ShotSpeed = 10.0f;
    static constexpr float MaxFallSpeed = 8.0f;
    static constexpr int HoppersReleased = 6;

    explicit ShieldGunner(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // The beam empties it at once; its back, its open moment and steep shots are hurt; the heavy slug
    // on the shield breaks it at once; every other shot glances up.
    void TakeHit(Projectile& shot) override;
    void Update(const fw::GameTime& gameTime) override;
    void Die() override;

    int ShotDamage = DefaultShotDamage;
    bool OnGround = false;
    int State = WalkRight;
    int AttackCooldown = 0;  // frames

private:
    void Walk();
    void Shoot();
    void MoveOnGround();
    void ClampToBand();
};

}  // namespace game
