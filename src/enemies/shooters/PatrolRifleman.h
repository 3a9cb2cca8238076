// The patrolling rifleman: a walking gunner under gravity that paces within its patrol range of the
// spawn point, turning at walls and at the bounds. A player ahead of it at about its height, while
// it walks toward him, gets a burst of three darts. Patrolling, its armour sends shots straight up
// (the beam excepted); a player landing on its head squashes it, and it lies dazed, gets up and
// fires at once.
#pragma once

#include <memory>

#include "enemies/Enemy.h"

namespace game {

// Stored kind name: "Foe134".
class PatrolRifleman : public Enemy {
public:
    // The state is also the row of the sheet.
    enum PatrolRiflemanState { Patrol = 0, Firing = 1, Squashed = 2, Dazed = 3, Recovering = 4 };

    // Its pictures: the body (a row of frames per state) and the muzzle flash.
    static constexpr SpriteSheet BodySheet{.FrameWidth = 32, .FrameHeight = 32, .Origin = {16.0f, 16.0f}};
    static constexpr SpriteSheet MuzzleSheet{.FrameWidth = 69, .FrameHeight = 20, .Origin = {34.0f, 10.0f}};
    static constexpr int LastMuzzleFrame = 4;
    static constexpr float DrawRise = 32.0f;  // the figure stands this far above the centre
    static constexpr float MuzzleAhead = 112.0f;
    static constexpr float MuzzleRise = 12.0f;
    static constexpr float WalkSpeed = 2.0f;
    // Steps of each state (ms, a step once the clock is past it) and their last frames.
    static constexpr float WalkStepMs = 125.0f;
    static constexpr int LastWalkFrame = 1;
    static constexpr float FireStepMs = 71.0f;
    static constexpr int FireEndFrame = 23;
    static constexpr int BurstResetFrame = 2;  // the burst count is filled on this step (and on 1)
    static constexpr int ShotFrame = 11;
    static constexpr int ReplayFrame = 12;  // while shots are left, steps 11 and 12 replay
    static constexpr float ReplayClockMs = 55.0f;
    static constexpr int ShotsAfterFirst = 2;
    static constexpr float SquashStepMs = 71.0f;
    static constexpr int LastSquashFrame = 8;
    static constexpr float DazeStepMs = 125.0f;
    static constexpr int LastDazeFrame = 8;
    static constexpr float RecoverStepMs = 76.0f;
    static constexpr int LastRecoverFrame = 5;
    static constexpr float MuzzleStepMs = 62.0f;
    // Its rows' frames on the one clock its update advances: the walk in a loop, the volley, the
    // squash, the daze and the recovery once each; the muzzle flash once, resting on -1 (none).
    static constexpr SheetAnimation WalkPose{.FrameMs = WalkStepMs, .Last = LastWalkFrame};
    static constexpr SheetAnimation FirePose{.FrameMs = FireStepMs, .Last = FireEndFrame - 1};
    static constexpr SheetAnimation SquashPose{.FrameMs = SquashStepMs, .Last = LastSquashFrame};
    static constexpr SheetAnimation DazePose{.FrameMs = DazeStepMs, .Last = LastDazeFrame};
    static constexpr SheetAnimation RecoverPose{.FrameMs = RecoverStepMs, .Last = LastRecoverFrame};
    static constexpr SheetAnimation MuzzlePose{.FrameMs = MuzzleStepMs, .First = -1, .Last = LastMuzzleFrame};
    // The trigger band: the player's top-left corner against the centre.
    static constexpr float SightAbove = 46.0f;
    static constexpr float SightBelow = 22.0f;
    static constexpr float SightRange = 500.0f;
    // The dart.
    static constexpr float DartAhead = 48.0f;
    static constexpr float DartRise = 24.0f;
    static constexpr float DartSpeed = 15.0f;
    static constexpr int DartDamage = 4;
    // Motion.
    static constexpr float Gravity = 0.4f;
    static constexpr float FallCap = 5.0f;  // gravity stops adding at this speed
    // The stomp.
    static constexpr float StompLift = 92.0f;  // the player's top is put this far above the centre
    static constexpr float StompBounce = -16.0f;
    static constexpr int StompSteerFrames = 250;
    static constexpr float FlashMs = 60.0f;
    static constexpr int ContactDamage = 2;
    static constexpr int StartHealth = 10;
    static constexpr int FlashRows = 192;

    explicit PatrolRifleman(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void TakeHit(Projectile& shot) override;
    void Update(const fw::GameTime& gameTime) override;
    void Die() override;
    void TouchPlayer() override;

    std::shared_ptr<fw::Texture2D> MuzzleTexture;
    bool OnGround = false;
    int State = Patrol;
    SheetClock Muzzle{.Frame = -1};  // the muzzle flash; frame -1: none
    int FireCooldown = 0;            // frames before a burst may start
    int BurstLeft = ShotsAfterFirst;

private:
    void StepState();
    void StepPatrol();
    void StepFiring();
    void StepDown(const SheetAnimation& pose, int next);
    void FireDart();
    void StepMuzzle(float ms);
    void Fall();
    void Walk();
    void KeepInPatrol();
};

}  // namespace game
