// The rail turret: mounted on a floor, wall or ceiling (the whole sprite turned by its mounting
// angle), it slides between two end points and every one to three seconds stops, opens and fires
// along the screen axes of its open side: either a sweep of three single shots in quarter turns, or
// three at once. The glow layer shows a muzzle flash on each side that just fired.
#pragma once

#include "enemies/Enemy.h"
#include "enemies/FoeProperties.h"

namespace game {

class Level;

// Stored kind name: "Foe138".
class RailTurret : public Enemy {
public:
    // The values its level file keeps and the editor tunes.
    static const FoeProperties& FileProperties();
    // The foe a click of the foe editor places from the preview at `at`.
    static std::shared_ptr<Enemy> PlacedFromPreview(const Enemy& preview, fw::Point at, const Level& level);
    // Shot directions.
    static constexpr int Up = 1, Right = 2, Down = 3, Left = 4;
    // Firing modes.
    static constexpr int Moving = 0, Sweep = 1, Spread = 2;
    // Sheet rows.
    static constexpr int SpreadRow = 0, SweepRow = 1, OpeningRow = 2, ClosingRow = 3;

    // Its sheet (a row of frames per row above), turned with its mount; and the side flashes' light
    // in the glow layer, turned about the texture's centre.
    static constexpr SpriteSheet BodySheet{.FrameWidth = 24, .FrameHeight = 18, .Origin = {12.0f, 9.0f}};
    static constexpr SpriteSheet SideGlowSheet{.WholeTexture = true};
    static constexpr int FlashRows = 72;
    static constexpr float DoorStepMs = 71.0f;  // opening and closing steps
    static constexpr int LastDoorFrame = 10;
    static constexpr float FireStepMs = 125.0f;
    static constexpr int LastSweepFrame = 8;
    static constexpr int LastSpreadFrame = 2;
    // Each row's frames once through, on the clock that runs while it opens, fires and closes.
    static constexpr SheetAnimation DoorPose{.FrameMs = DoorStepMs, .Last = LastDoorFrame};
    static constexpr SheetAnimation SweepPose{.FrameMs = FireStepMs, .Last = LastSweepFrame};
    static constexpr SheetAnimation SpreadPose{.FrameMs = FireStepMs, .Last = LastSpreadFrame};
    static constexpr int SpreadShotFrame = 2;
    static constexpr int SideFlashFrames = 10;
    static constexpr float ShotSpeed = 20.0f;
    static constexpr float RailLength = 128.0f;
    static constexpr float RailSpeed = 2.0f;
    static constexpr int MoveMinMs = 1000, MoveMaxMs = 3000;  // [min, max)
    static constexpr float FlashMs = 60.0f;
    static constexpr int ContactDamage = 2;
    static constexpr int StartHealth = 10;
    static constexpr int DeathTint = 100;
    static constexpr int GlowRepeats = 7;  // each lit side is added seven times: it shines bright

    RailTurret(fw::Vector2 position, float angle);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    void Die() override;
    // Only the half of its body on the mounted side hurts.
    void TouchPlayer() override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;

    // One shot along a direction (Up to Left) with the turret's cue; any other number plays only the cue.
    void Fire(int direction);
    // The box of the mounted half, in world units.
    fw::Rectangle HurtBox() const;

    float MountAngle = 0.0f;  // radians: 0 floor, pi/2 left wall, pi ceiling, -pi/2 right wall
    fw::Vector2 RailStart;
    fw::Vector2 RailEnd;
    int FireMode = Moving;
    float ModeTimer = 0.0f;                                         // ms left to move before the next firing mode
    int FlashUp = 0, FlashRight = 0, FlashDown = 0, FlashLeft = 0;  // frames of muzzle flash per side

private:
    void Move(float ms);
    void StepOpening(int firingRow);
    void StepSweep();
    void StepSpread();
    void StepClosing();
    int& FlashOf(int direction);
    int SideBehind() const;
};

}  // namespace game
