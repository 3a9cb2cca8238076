// The mounted cannon: a fixed cannon that fires volleys of three orbs in the one direction it points,
// one volley every ReloadFrames frames, but only while it lies near the camera. It runs out of view
// as well, so its volleys keep their rhythm off screen and it may fire from beyond the view's edge.
// Its phase is the sheet row (0 waiting, 1 firing, 2 cooling).
#pragma once

#include "enemies/Enemy.h"
#include "enemies/FoeProperties.h"

namespace game {

class Level;

// Stored kind name: "Foe139".
class MountedCannon : public Enemy {
public:
    // The values its level file keeps and the editor tunes.
    static const FoeProperties& FileProperties();
    // The foe a click of the foe editor places from the preview at `at`.
    static std::shared_ptr<Enemy> PlacedFromPreview(const Enemy& preview, fw::Point at, const Level& level);
    static constexpr int WaitingRow = 0, FiringRow = 1, CoolingRow = 2;
    // Its sheet (a row of frames per row above), turned about the pivot near its base.
    static constexpr SpriteSheet BodySheet{.FrameWidth = 40, .FrameHeight = 40, .Origin = {20.0f, 34.0f}};
    static constexpr int FlashRows = 120;
    static constexpr int ShotFrame = 1;
    static constexpr int LastShotFrame = 3;  // past it the next shot of the volley begins
    static constexpr int ShotsPerVolley = 3;
    static constexpr int LastCoolFrame = 2;
    // A shot's frames and the cooling's, each played once per step of the one clock.
    static constexpr SheetAnimation Shot{.FrameMs = 45.0f, .Last = LastShotFrame};
    static constexpr SheetAnimation Cooling{.FrameMs = 45.0f, .Last = LastCoolFrame};
    static constexpr int DefaultReload = 180;  // frames
    static constexpr float ShotSpeed = 20.0f;
    // It fires only while it lies strictly within these of the camera's position.
    static constexpr float ReachAcross = 750.0f;
    static constexpr float ReachUpDown = 500.0f;
    static constexpr float FlashMs = 60.0f;
    static constexpr int ContactDamage = 2;
    static constexpr int StartHealth = 10;

    explicit MountedCannon(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    void Die() override;
    bool RunsOffView() const override { return true; }  // a cannon keeps its reload out of view

    int FireDirection = 0;  // degrees: 0 up, 90 right, 180 down, 270 left; others fire nothing
    int ReloadFrames = DefaultReload;
    int WaitCountdown = DefaultReload;  // frames before the next volley
    int ShotsFired = 0;                 // of the current volley

private:
    void StepFiring();
    void Fire();
    bool NearCamera() const;
};

}  // namespace game
