// The armoured gunner: a heavy foe that stands its ground under gravity and fires pairs of shots with
// a muzzle flash; after a volley it charges a player on its floor close by. Its armour turns every
// shot aside; only after it has run into a wall, dazed, can shots hurt it. A player caught between it
// and a wall is crushed instead.
#pragma once

#include <memory>

#include "enemies/Enemy.h"
#include "enemies/FoeGrid.h"

namespace game {

// Stored kind name: "Foe116".
class ArmouredGunner : public Enemy {
public:
    // Also the row of the body sheet.
    enum class ArmouredGunnerState { Firing = 0, Jumping = 1, Charging = 2, Recovering = 3, Dazed = 4, WindUp = 5 };

    // Its pictures: the body (a row of frames per state) and the muzzle's flash.
    static constexpr SpriteSheet BodySheet{.FrameWidth = 50, .FrameHeight = 38, .Origin = {25.0f, 19.0f}};
    static constexpr SpriteSheet MuzzleSheet{.FrameWidth = 76, .FrameHeight = 85, .Origin = {38.0f, 42.0f}};
    static constexpr int FlashRows = 6 * BodySheet.FrameHeight;  // the white copies of the six rows
    static constexpr int LastMuzzleFrame = 7;
    static constexpr float MuzzleStepMs = 71.0f;
    static constexpr float RecoverStepMs = 125.0f;
    static constexpr int LastRecoverFrame = 12;
    static constexpr float FireStepMs = 83.0f;
    static constexpr int FirstShotFrame = 3;
    static constexpr int SecondShotFrame = 10;
    static constexpr int LastFireFrame = 14;
    static constexpr float ChargeStepMs = 62.0f;
    static constexpr int LastChargeFrame = 10;
    static constexpr float DazeStepMs = 71.0f;
    static constexpr int LastDazeFrame = 11;
    static constexpr float WindUpStepMs = 83.0f;
    static constexpr int LastWindUpFrame = 5;
    static constexpr float JumpStepMs = 83.0f;
    // Its rows' frames, stepped on the one clock its update advances. The muzzle flash plays once
    // and rests on -1, no flash; the jump's frames follow rules of their own.
    static constexpr SheetAnimation MuzzlePose{.FrameMs = MuzzleStepMs, .First = -1, .Last = LastMuzzleFrame};
    static constexpr SheetAnimation RecoverPose{.FrameMs = RecoverStepMs, .Last = LastRecoverFrame};
    static constexpr SheetAnimation FirePose{.FrameMs = FireStepMs, .Last = LastFireFrame};
    static constexpr SheetAnimation ChargePose{.FrameMs = ChargeStepMs, .Last = LastChargeFrame};
    static constexpr SheetAnimation DazePose{.FrameMs = DazeStepMs, .Last = LastDazeFrame};
    static constexpr SheetAnimation WindUpPose{.FrameMs = WindUpStepMs, .Last = LastWindUpFrame};
    static constexpr SheetAnimation JumpPose{.FrameMs = JumpStepMs};
    static constexpr int RestMin = 60;  // frames between volleys, [min, max)
    static constexpr int RestMax = 200;
    static constexpr float ShotSpeed = 15.0f;
    static constexpr float ChargeSpeed = 8.0f;
    static constexpr float WindUpSpeed = 5.0f;
    static constexpr float RecoilSpeed = 4.0f;    // thrown back off a wall
    static constexpr float ChargeReach = 640.0f;  // a player on its floor within this is charged
    static constexpr float Friction = 0.2f;
    static constexpr float Gravity = 0.4f;
    static constexpr float MaxFall = 10.0f;
    static constexpr float Sink = 2.0f;  // extra units a frame that hold it to the ground
    static constexpr float ShakeDecay = 0.95f;
    static constexpr float ShakeFloor = 0.5f;  // the camera shakes only above this
    static constexpr float ShakeFade = 0.1f;
    static constexpr float FlashMs = 100.0f;
    static constexpr int ContactDamage = 2;
    static constexpr int CrushDamageWallLeft = 3;
    static constexpr int CrushDamageWallRight = 5;
    static constexpr int BurstFlecks = 20;

    explicit ArmouredGunner(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // Dazed, shots hurt it; otherwise they glance off upward.
    void TakeHit(Projectile& shot) override;
    void Update(const fw::GameTime& gameTime) override;
    void Die() override;
    // Only its lower box, the armour and legs, touches.
    void TouchPlayer() override;
    // Twenty coloured flecks from point, away from the struck side (1 to 4; any other all round).
    // Kept for hits that break its armour; nothing in play calls it yet.
    virtual void DebrisBurst(int side, fw::Vector2 point);

    // The lower box the tiles and the player meet: (x - 60, y - 20, 120, 96) at its size.
    fw::Rectangle LowerBox() const;

    std::shared_ptr<fw::Texture2D> MuzzleTexture;
    bool OnGround = false;
    ArmouredGunnerState State = ArmouredGunnerState::Recovering;
    SheetClock Muzzle{.Frame = -1};  // the muzzle flash; frame -1: none
    fw::Vector2 MuzzlePosition;
    bool MuzzleFlipped = false;  // fired facing right
    float ShakeAmount = 0.0f;
    int RestFrames = 0;  // frames before the next volley

private:
    void Step();
    void StepFiring();
    bool PlayerOnItsFloorNearby() const;
    void StepCharging();
    void StepJumping();
    void Fire(fw::Vector2 muzzle, fw::Vector2 from);
    void Dust(fw::Vector2 at, int vxMin, int vxMax) const;
    // The cells around it, taken once before both moves (none without a level).
    CellWindow WindowAround() const;
    void Land(const CellWindow& cells);
    void Slide(const CellWindow& cells);
    void HitWall(bool wallOnLeft, float wallEdge, const fw::Rectangle& box);
};

}  // namespace game
