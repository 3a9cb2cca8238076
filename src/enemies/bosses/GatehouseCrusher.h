// The crusher of the gatehouse: a heavy armoured brute that fights on the arena floor. It leaps at the
// player twice, paws the ground and charges, and fires straight bolts; its armour turns every shot
// upward except while it lies stunned, after its second leap or after it has rammed a wall. Each stun
// shakes the room and drops three crates over the player; a ram that catches the player against the
// wall hurts him instead of stunning the boss.
//
// A dialogue action drops it into the arena from above and a later one starts the fight.
// Update order and the collision passes: GatehouseCrusher.cpp; actions, hits, defeat and drawing:
// GatehouseCrusherActions.cpp.
#pragma once

#include <memory>
#include <vector>

#include "enemies/bosses/BossFrame.h"
#include "names/Achievement.h"
#include "names/AcquiredItem.h"
#include "names/StoryBeat.h"

namespace game {

// Stored kind name: "Boss89".
class GatehouseCrusher : public BossFrame {
public:
    // What CurrentAction holds; the body sheet has one row per value.
    enum GatehouseCrusherAction { Shoot = 0, Leap = 1, Charge = 2, Taunt = 3, Stunned = 4, WindUp = 5 };

    static constexpr int DefaultHealth = 300;
    static constexpr int TableLength = 16;
    // Its pictures: the body, a row of frames per action (the charge's row drawn a pixel higher
    // when no flash copy goes with it); the muzzle's flash; and in the glow layer its eye and the
    // tall light of a shot.
    static constexpr SpriteSheet BodySheet{.FrameWidth = 81, .FrameHeight = 46, .Origin = {40.0f, 33.0f}};
    static constexpr int ChargeRow = 2;
    static constexpr SpriteSheet MuzzleFlashSheet{.FrameWidth = 76, .FrameHeight = 85, .Origin = {38.0f, 42.0f}};
    static constexpr SpriteSheet EyeGlowSheet{.FrameWidth = 17, .FrameHeight = 23, .Origin = {8.0f, 11.0f}};
    static constexpr SpriteSheet ShotLightSheet{.FrameWidth = 33, .FrameHeight = 91, .Origin = {16.0f, 45.0f}};
    static constexpr int FlashRows = 6 * BodySheet.FrameHeight;
    static constexpr int NoCrateRun = -20;
    static constexpr int CrateRunFrames = 100;
    static constexpr int ContactDamageValue = 4;
    // Its fall and its leap (its fight in the playthrough runs reads a leap's landing from these): the
    // friction takes its speed across, the common pull adds below its cap and a leap's own pull below
    // the leap's cap, stronger below the low-health share; it presses down a little every frame.
    static constexpr float Friction = 0.2f;
    static constexpr float Gravity = 0.4f;
    static constexpr float FallCap = 10.0f;
    static constexpr float LeapGravity = 0.5f;
    static constexpr float LeapGravityLow = 0.6f;
    static constexpr float LeapFallCap = 14.0f;
    static constexpr float LowHealth = 0.4f;
    static constexpr float Sink = 2.0f;       // it presses down this far every frame, so it keeps touching the floor
    static constexpr float LeapDrift = 6.0f;  // world units a frame across in a leap
    static constexpr int DefeatStoryValue = StoryBeat::CrusherDefeated;
    static const fw::Vector2 DropPoint;  // where the dialogue action creates it, above the arena

    explicit GatehouseCrusher(fw::Vector2 position);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;
    // Hurt only while stunned; otherwise the shot glances off upward and flies on.
    void TakeHit(Projectile& shot) override;

    bool RunsOffView() const override { return true; }  // a boss fights on out of view
    bool TrimmedHitBox() const override { return true; }

    bool OnGround = false;
    bool WasOnGround = false;
    int ShotRepeats = 0;
    int ShotFrameTime = 100;
    int ChargeSpeed = 8;
    SheetClock MuzzleFlash{.Frame = -1};  // frame -1: no flash
    fw::Vector2 MuzzlePoint;
    int MuzzleFlashFlip = 0;
    float ShakeAmount = 0.0f;
    int CrateCountdown = NoCrateRun;
    std::shared_ptr<fw::Texture2D> MuzzleFlashTexture;
    std::shared_ptr<fw::Texture2D> LayerTexture1;  // its glowing eye, drawn in the glow layer
    std::shared_ptr<fw::Texture2D> LayerTexture2;  // the tall light of a shot, drawn in the glow layer

    // The box its tile and wall passes use: the lower body, the full width.
    fw::Rectangle WallBox() const;
    // The narrower box it lands and bumps its head with.
    fw::Rectangle FloorBox() const;
    // The stronger pattern below nine tenths of its health, the fiercest low on health; the charge
    // and the taunt draw the last line at different heights.
    void HealthRule(bool afterCharge);

protected:
    bool Act(int action, const fw::GameTime& gameTime) override;
    void OnActionStart(int action) override;
    void OnDie() override;
    int AchievementId() const override { return Achievement::GatehouseCrusherDefeated; }
    int DefeatStory() const override { return DefeatStoryValue; }
    int ContactDamage() const override { return ContactDamageValue; }
    bool ClearsShotsAtDie() const override { return false; }
    bool StrongBlasts() const override { return false; }
    bool ResetsAbilitiesWhileDying() const override { return false; }
    bool DefeatShake() const override { return false; }
    void LeaveReward() override { ThrowRewardGiver(RewardOffer, RewardSplitX); }
    std::vector<DebrisPiece> Wreck() const override;
    std::vector<const char*> BlastCues() const override;

private:
    static constexpr int RewardOffer = AcquiredItem::DoubleJump;
    static constexpr float RewardSplitX = 1040.0f;

    void WaitForStart(int ms);
    void StepCrateRun();
    void StepMuzzleFlash(int ms);
    void FrictionAndGravity();
    void VerticalPass();
    void Land(const fw::Rectangle& box);
    void HorizontalPass();
    void GatePass();
    void HitWall(bool wallOnRight, const fw::Rectangle& boxBeforeSnap);
    void StepShake();
    void FaceTowardsPlayer();
    void Dust(fw::Vector2 at, int minVx, int maxVx) const;
    void ActShoot();
    void ActLeap();
    void ActCharge();
    void ActTaunt();
    void ActStunned();
    void ActWindUp();
    void Fire(fw::Vector2 muzzleOffset, fw::Vector2 shotOffset);
};

}  // namespace game
