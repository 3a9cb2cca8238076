// A bridge whose free end retracts toward its anchored end step by step, carrying a player who stands
// on it, and which a shot at its trigger extends again. The anchored end is the left one when the
// step (Parameter.X) is positive, the right one otherwise.
#pragma once

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class CarryPlatform : public LevelObject {
public:
    static const ObjectPropertyList& FileProperties();
    explicit CarryPlatform(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // Step timer, retraction with its rider and his wall push, the reel.
    void Update(const fw::GameTime& gameTime) override;
    // The one-way landing; either axis.
    void OnTouch(const std::string& axis) override;
    // A shot at the trigger extends the bridge (toward its direction, with its rider) and ends.
    ShotScan ReactToShot(Projectile& shot, const fw::Rectangle& shotBox) override;

    std::shared_ptr<fw::Texture2D> BodyTexture;
    std::shared_ptr<fw::Texture2D> TriggerTexture;
    fw::Vector2 TriggerPoint;  // centre of the trigger (mount) point
    int TriggerFacing = 0;     // 0, 1, 2 turn the trigger sprite; other values none
    // The trigger's own frame (6 right after a shot), stepped with each retraction step; its time is
    // the ms toward the next step.
    SheetClock Trigger;
    int StandTimer = 0;  // frames in which the player still counts as standing on it
    int MaxWidth = 256;  // widest a shot makes it

    static constexpr int TriggerHalf = 28;  // the trigger's shootable box is 56x56 around its point
    static constexpr float GrowStep = 32.0f;
    static constexpr float StepMs = 40.0f;      // a step comes once more than this has passed
    static constexpr float IdleWidth = 16.0f;   // at this width or less it stays put
    static constexpr float ClickWidth = 32.0f;  // narrower than this the reel is still
    static constexpr int StandFrames = 2;
    static constexpr int ReelSteps = 4;  // a click every fifth step
    static constexpr int LastTriggerFrame = 5;

private:
    void CarryRider(float step);
    void TurnReel();
};

}  // namespace game
