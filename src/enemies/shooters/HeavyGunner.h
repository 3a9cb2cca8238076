// The heavy armoured gunners' one build: a big walker that paces a band about its spawn point (or
// stands and turns to face the player), lobs a shell at the player at the end of a walk cycle, turns
// every shot but the beam aside, and smokes once half its health is gone. Only an explosion or the
// powered-up player's touch wears it down; its wreck lets a carrier loose. The kinds differ in their
// shell, its speed limit, their fragments and what makes them stand (Traits and the virtuals).
#pragma once

#include <memory>
#include <span>

#include "enemies/Enemy.h"

namespace game {

class HeavyGunner : public Enemy {
public:
    // The state is also the sheet's row.
    enum HeavyGunnerState : int { Firing = 0, Walking = 1, Turning = 2 };

    // One piece of the wreck: heavy pieces fly from the centre trailing smoke, small ones from
    // anywhere in the body.
    struct Fragment {
        int Kind;
        int Width, Height;
        bool Heavy;
    };

    struct Traits {
        float ShellSpeedLimit;  // fastest sideways throw, world units per frame
        std::span<const Fragment> Fragments;
    };

    // Its sheet: a row of frames per state.
    static constexpr SpriteSheet BodySheet{.FrameWidth = 92, .FrameHeight = 53, .Origin = {46.0f, 27.0f}};
    static constexpr int FlashRows = 3 * BodySheet.FrameHeight;  // the white copy of the three rows
    static constexpr int StartHealth = 80;
    static constexpr int SmokeBelowHealth = 40;
    static constexpr int ContactDamage = 6;
    static constexpr float WalkSpeed = 1.5f;
    static constexpr float WalkStepMs = 100.0f;
    static constexpr float TurnStepMs = 150.0f;
    static constexpr float FireStepMs = 70.0f;
    static constexpr int LastWalkFrame = 2;
    static constexpr int ShellFrame = 3;
    static constexpr int LastFireFrame = 5;
    // The walk's frames in a loop, the throw's once; the turn is one frame's pause.
    static constexpr SheetAnimation WalkPose{.FrameMs = WalkStepMs, .Last = LastWalkFrame};
    static constexpr SheetAnimation TurnPose{.FrameMs = TurnStepMs};
    static constexpr SheetAnimation FirePose{.FrameMs = FireStepMs, .Last = LastFireFrame};

    HeavyGunner(fw::Vector2 position, const char* kindName, const char* sheet, Traits traits);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void TakeHit(Projectile& shot) override;
    void Update(const fw::GameTime& gameTime) override;
    void Die() override;

    // Stands its ground and turns to face the player instead of patrolling.
    virtual bool Stands() const = 0;
    // The kind's shell at the point with the velocity, not yet in the projectile list.
    virtual std::shared_ptr<Projectile> MakeShell(fw::Vector2 at, fw::Vector2 velocity) const = 0;

    // Its velocity points at the player (equal x: neither way).
    bool FacesPlayer() const;
    // The throw that lands a shell near a player at the given x.
    fw::Vector2 ShellVelocity(float playerX) const;

    int AttackCooldown = 0;  // updates before a firing animation may start
    HeavyGunnerState State = Walking;

private:
    void TrailSmoke();
    void Walk(float ms);
    void Turn(float ms);
    void Fire(float ms);
    void FireShell();
    void StartTurn();
    void ThrowFragments();

    Traits traits_;
};

}  // namespace game
