// A platform that slides horizontally to its target X and parks there, carrying whoever stands on
// it. An armed split makes it blink, then a replacement slides in from 1280 units to its right while
// it slides off to the left and is gone. In the rooms that make it a ride, stepping fully onto it
// rides it off to the right, and where the ride ends it bursts and throws the player off.
#pragma once

#include <memory>

#include "objects/LevelObject.h"

namespace game {

class SplittingObject : public LevelObject {
public:
    // What a room asks of its platforms (level/RoomRules.h).
    struct Rules {
        bool RidesOffWhenBoarded = false;  // a player standing fully on it is ridden off to the right
        // It holds still while a level switch or a fade is under way, and parking on its right it
        // bursts, giving the player back his controls and throwing him clear.
        bool RideEndsHere = false;
    };

    static constexpr int Disarmed = -100;
    static constexpr int ArmedCountdown = 400;  // what the arena's split cycle sets
    static constexpr int SplitStep = 8;         // the countdown's fall per frame
    static constexpr int SplitBelow = -90;      // it splits once the countdown falls below this
    static constexpr float ReplacementOffset = 1280.0f;
    static constexpr float LeaveX = -130.0f;  // the old platform's target once replaced
    static constexpr float GoneX = -128.0f;   // left of this it is gone
    static constexpr float TopSpeed = 8.0f;
    static constexpr float Acceleration = 0.5f;
    static constexpr float RideDistance = 900.0f;
    static constexpr int FlameStepMs = 70;
    static constexpr int FlameFrames = 3;
    // Its pictures from their corners: the platform and its warning pose (frames 32 wide in cells of
    // 48; the editor shows the platform at the world's scale) and the exhaust's flame.
    static constexpr SpriteSheet PlatformSheet{.FrameWidth = 32, .FrameHeight = 16, .Pitch = {48, 16}};
    static constexpr int WarningPose = 1;
    static constexpr SpriteSheet FlameSheet{
        .FrameWidth = 15, .FrameHeight = 9, .Animation = {.FrameMs = FlameStepMs, .Last = FlameFrames - 1}};
    static constexpr float FallTermOnIt = 1.0f;
    static constexpr int QuietFramesOnIt = 250;
    static constexpr int BurstPieces = 7;  // debris kinds 400..406

    explicit SplittingObject(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    void OnTouch(const std::string& axis) override;

    // Gone in seven pieces of debris.
    void Burst();
    // The countdown shows the warning image now.
    bool Warning() const;

    std::shared_ptr<fw::Texture2D> FlameTexture;
    SheetClock Flame;
    fw::Vector2 Target;  // parking point; only X is used
    int SplitTimer = Disarmed;
    bool Exhaust = true;  // emits exhaust particles and draws its flame

private:
    void StepFlame(int ms);
    void Park();
    void Steer();
    void StepSplit();
    void StartRide();
};

}  // namespace game
