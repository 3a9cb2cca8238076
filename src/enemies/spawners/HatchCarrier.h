// The hatch carrier: a large flyer that patrols on both sides of its spawn point and every 100
// frames opens a hatch and lets out three minions, until its brood is spent. A bomb that lands in the
// open hatch destroys it at once.
#pragma once

#include <memory>

#include "enemies/Enemy.h"

namespace game {

// Stored kind name: "Foe114".
class HatchCarrier : public Enemy {
public:
    static constexpr int Waiting = 0;  // the hatch states
    static constexpr int Opening = 1;
    static constexpr int Releasing = 2;
    static constexpr int Closing = 3;

    // Its pictures: the body (row 0 moving right, row 1 otherwise) and the thruster's strip.
    static constexpr SpriteSheet BodySheet{.FrameWidth = 47, .FrameHeight = 39, .Origin = {23.0f, 19.0f}};
    static constexpr int ThrusterWrapMs = 210;
    static constexpr int ThrusterStepMs = 30;
    static constexpr SpriteSheet ThrusterSheet{.FrameWidth = 23,
                                               .FrameHeight = 9,
                                               .Origin = {10.0f, 13.0f},
                                               .Cycle = {.FrameMs = ThrusterStepMs, .LengthMs = ThrusterWrapMs}};
    static constexpr int FlashRows = 2 * BodySheet.FrameHeight;  // the white copies
    static constexpr int WaitFrames0 = 100;                      // closed between two openings
    static constexpr int Brood = 50;
    static constexpr float HatchStepMs = 80.0f;
    static constexpr int OpenFrame = 10;  // the hatch wide open
    // The hatch opens up to OpenFrame and holds it; it closes back down, and on reaching frame 0 it
    // is shut.
    static constexpr SheetAnimation OpeningPose{.FrameMs = HatchStepMs, .Last = OpenFrame, .End = SheetEnd::Hold};
    static constexpr SheetAnimation ClosingPose{
        .FrameMs = HatchStepMs, .First = 1, .Last = OpenFrame, .End = SheetEnd::Hold, .Reverse = true};
    static constexpr int ShutFrame = 0;
    static constexpr int MinionShownFrom = 7;        // the minion shows in the hatch past this opening step
    static constexpr float ReleaseClockStep = 2.0f;  // per frame while releasing
    static constexpr float ReleaseAt[] = {20.0f, 60.0f, 100.0f};
    static constexpr float ReleaseEnd = 120.0f;
    static constexpr float MinionShownUntil = 100.0f;
    static constexpr int HatchCueDelayMs = 600;
    static constexpr int CoreHalf = 32;  // the core box a bomb must meet, around the centre
    static constexpr int BombHalf = 4;
    static constexpr float FlashMs = 60.0f;
    static constexpr int ContactDamage = 10;

    explicit HatchCarrier(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    void Die() override;

    std::shared_ptr<fw::Texture2D> ThrusterTexture;
    std::shared_ptr<fw::Texture2D> MinionTexture;  // the minion drawn in the open hatch
    SheetClock Thruster;                           // the thrusters' cycle
    float ReleaseClock = 0.0f;                     // ReleaseClockStep a frame while the hatch stands open
    int State = Waiting;
    int WaitFrames = WaitFrames0;
    int MinionsLeft = Brood;  // a new opening starts only while it is above 0

private:
    void RunHatch(int ms);
    void Release();
    void SwallowBombs();
    void Patrol();
};

}  // namespace game
