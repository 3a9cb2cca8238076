// The shielded walker: it patrols its stretch of floor under gravity, turns on a player level with it
// and fires two bolts in a row. Only the heavy gun's shot striking its front hurts it; every other
// shot glances off upward.
#pragma once

#include "enemies/Enemy.h"

namespace game {

// Stored kind name: "Foe110".
class ShieldedWalker : public Enemy {
public:
    enum class ShieldedWalkerState { Walking = 0, Firing = 1, FiringAgain = 2, Hurt = 3 };  // also the sheet row

    // Its sheet: a row of frames per state.
    static constexpr SpriteSheet BodySheet{.FrameWidth = 48, .FrameHeight = 32, .Origin = {24.0f, 16.0f}};
    static constexpr int WalkFrames = 10;
    static constexpr float WalkStepMs = 71.0f;
    static constexpr float FireStepMs = 125.0f;
    static constexpr float HurtStepMs = 100.0f;
    static constexpr int ShotFrame = 2;
    static constexpr int LastFrame = 3;  // of the firing and hurt rows
    // Its rows' frames, on the one clock its update advances: the walk loops, a volley's shot and
    // the hurt flinch play once.
    static constexpr SheetAnimation WalkPose{.FrameMs = WalkStepMs, .Last = WalkFrames - 1};
    static constexpr SheetAnimation FirePose{.FrameMs = FireStepMs, .Last = LastFrame};
    static constexpr SheetAnimation HurtPose{.FrameMs = HurtStepMs, .Last = LastFrame};
    static constexpr float WalkSpeed = 1.5f;
    static constexpr float SightRange = 500.0f;  // strictly within, level with it
    static constexpr float SightAbove = 64.0f;
    static constexpr float SightBelow = 32.0f;
    static constexpr float ShotSpeed = 12.0f;
    static constexpr float Gravity = 0.5f;
    static constexpr float MaxFall = 8.0f;
    static constexpr float FlashMs = 60.0f;
    static constexpr int ContactDamage = 2;

    explicit ShieldedWalker(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // The armour rule: only a heavy shot on its front, outside the hurt animation, hurts.
    void TakeHit(Projectile& shot) override;
    // Ends with its own death test; its flash never counts down.
    void Update(const fw::GameTime& gameTime) override;
    void Die() override;

    bool OnGround = false;
    int ShotCooldown = 0;  // no new volley while 1 or above
    ShieldedWalkerState State = ShieldedWalkerState::Walking;

private:
    void Animate();
    void Fire(fw::Vector2 from);
    void Fall();
    void Walk();
};

}  // namespace game
