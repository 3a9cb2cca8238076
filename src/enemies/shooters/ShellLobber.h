// The shell lobber: a small foe in a shell that sits closed for a while, opens, lobs one drop toward
// the player and closes again. Closed, its shell sends level shots straight up; a steep shot, or any
// shot while it is open, kills it at once.
#pragma once

#include "enemies/Enemy.h"

namespace game {

// Stored kind name: "Foe133".
class ShellLobber : public Enemy {
public:
    static constexpr SpriteSheet BodySheet{.FrameWidth = 24, .FrameHeight = 24, .Origin = {12.0f, 12.0f}};
    static constexpr int LastClosedFrame = 1;
    static constexpr int FirstOpenFrame = 2;
    static constexpr int ShotFrame = 5;     // the drop leaves as the shell reaches this frame
    static constexpr int GuardedFrame = 2;  // up to this frame the shell still guards it
    static constexpr float StepMs = 70.0f;
    // Shut, its frames loop; opening, they run up to the shot frame and hold it a step more (the
    // shell wide open); closing, they run back down to the shut frames.
    static constexpr SheetAnimation ClosedPose{.FrameMs = StepMs, .Last = LastClosedFrame};
    static constexpr SheetAnimation OpenPose{
        .FrameMs = StepMs, .First = FirstOpenFrame, .Last = ShotFrame, .End = SheetEnd::Hold};
    static constexpr SheetAnimation ClosingPose{
        .FrameMs = StepMs, .First = LastClosedFrame, .Last = ShotFrame, .End = SheetEnd::Hold, .Reverse = true};
    static constexpr float DrawRise = 16.0f;  // the sprite sits this far above the centre
    static constexpr float LobDivisor = 40.0f;
    static constexpr double LobShare = 0.9;
    static constexpr float LobFall = 0.5f;
    static constexpr float FlashMs = 60.0f;
    static constexpr int ContactDamage = 2;
    static constexpr int StartHealth = 5;

    explicit ShellLobber(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void TakeHit(Projectile& shot) override;
    void Update(const fw::GameTime& gameTime) override;
    void Die() override;

    bool ShellOpen = false;  // from the start of the opening until the drop has left
    int OpenCountdown = 0;   // frames left closed

private:
    void StepClosed();
    void StepOpen();
    void Lob();
    void FacePlayer();
};

}  // namespace game
