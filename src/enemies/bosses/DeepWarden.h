// The warden of the rotating-platform room. It vanishes and reappears above one of the orbiting
// platforms (the one the player is near, if any), slams down onto it with a shock, fires fans of
// three orbs forwards and then up or down, arms the platform it stands on so that it bursts five
// seconds later, and now and then hovers and fires rings of orbs while the platforms turn.
//
// Its action table holds a single hop: every other action names the next one itself, so the fight is
// a loop of actions that the table only restarts. The level setup lists it twice in the foe list, so
// the foe loop runs, draws and contact-tests it twice a frame; every count and timing here is per
// call of Update.
//
// Update order, construction, movement, hits and defeat: DeepWarden.cpp; the actions:
// DeepWardenActions.cpp; drawing and glows: DeepWardenDraw.cpp.
#pragma once

#include <memory>

#include "enemies/bosses/BossFrame.h"
#include "names/Achievement.h"
#include "names/AcquiredItem.h"

namespace game {

class RotatingPlatform;

// The numbers CurrentAction takes. 1 has no code: it advances the table with the frame's log line.
enum class DeepWardenAction : int {
    Hop = 0,
    FanDown = 2,
    FanForward = 3,
    FanUp = 4,
    WindUp = 5,
    Rest = 6,
    Appear = 7,
    Vanish = 8,
    Slam = 9,
    Ring = 10,
    Arm = 11,
};

// Stored kind name: "Boss101".
class DeepWarden : public BossFrame {
public:
    static constexpr int DefaultHealth = 300;
    static constexpr int Half = 32;          // half of the 64 x 64 box
    static constexpr int DyingFrames = 300;  // the defeat when Dying reaches this
    static constexpr int DroppedShotDamage = 4;
    static constexpr float FlashGuardMs = 50.0f;  // a hit counts only while the flash is below this
    static constexpr int AttackPhaseFloor = 7;    // below this many appearances left it only slams
    static constexpr int FuseMs = 5000;           // an armed platform bursts this much later
    static constexpr int RestUpdates = 60;        // the rest ends when its count exceeds this
    static constexpr int RingCycles = 8;
    static constexpr int SlamDamage = 5;
    static constexpr int TouchDamage = 2;
    static constexpr fw::Rectangle SlamShock{-100, -24, 200, 56};  // the slam's shock, from its truncated centre
    static constexpr int RewardOffer = AcquiredItem::Teleporter;
    // Name fragments of the arena's props that go with the boss: the lava falls and the crystals of
    // the scenery, and the fire glow among the decorations.
    static constexpr const char* SceneryFragmentA = "prop069";
    static constexpr const char* SceneryFragmentB = "prop076";
    static constexpr const char* DecorationFragment = "decor23";

    explicit DeepWarden(fw::Vector2 position);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;
    void TakeHit(Projectile& shot) override;
    void TouchPlayer() override;
    void Die() override;

    bool RunsOffView() const override { return true; }  // a boss fights on out of view

    bool IsAction(DeepWardenAction a) const { return CurrentAction == static_cast<int>(a); }

    // Its pictures: the body (a row per action, the white copies six rows lower), the arming (laid
    // out as the body), the vanish and the appearance (and their two shimmers in the glow layer),
    // the slam and the ring (each with its white copy a row lower), the fans' muzzle flashes, and
    // in the glow layer the ring's halo and the fans' thruster.
    static constexpr SpriteSheet BodySheet{.FrameWidth = 32, .FrameHeight = 32, .Origin = {16.0f, 21.0f}};
    static constexpr int BodyFlashRows = 6;
    static constexpr SpriteSheet ArmSheet = BodySheet;
    static constexpr SpriteSheet WarpSheet{.FrameWidth = 48, .FrameHeight = 48, .Origin = {24.0f, 24.0f}};
    static constexpr SpriteSheet SlamSheet{.FrameWidth = 54, .FrameHeight = 33, .Origin = {26.0f, 25.0f}};
    static constexpr SpriteSheet RingSheet{.FrameWidth = 80, .FrameHeight = 80, .Origin = {40.0f, 40.0f}};
    static constexpr SpriteSheet MuzzleFlashSheet{.FrameWidth = 21, .FrameHeight = 28, .Origin = {0.0f, 14.0f}};
    static constexpr SpriteSheet RingGlowSheet{.FrameWidth = 50, .FrameHeight = 50, .Origin = {25.0f, 25.0f}};
    static constexpr SpriteSheet ThrusterGlowSheet{.WholeTexture = true, .Origin = {0.0f, 10.0f}};

    // Of the frame's fields, RepeatCount counts the rest's Updates and the ring's cycles.
    std::shared_ptr<fw::Texture2D> RingTexture;
    std::shared_ptr<fw::Texture2D> SlamTexture;
    std::shared_ptr<fw::Texture2D> WarpTexture;
    std::shared_ptr<fw::Texture2D> ArmTexture;
    std::shared_ptr<fw::Texture2D> FlashTexture;
    fw::Vector2 Target;  // where it reappears after a vanish
    bool OnGround = false;
    int RideOffset = 0;     // platform x minus boss x, taken when it lands on a platform
    int RideTimer = 0;      // 2 on every platform contact, lowered by 1 per fighting Update
    int AppearCounter = 0;  // appearances left before the next draw; below 7 it only slams and hops
    bool ArmToggle = true;  // flipped by each up or down fan: arm a platform, or restart the cycle

protected:
    bool Act(int action, const fw::GameTime& gameTime) override;
    void OnActionStart(int) override;
    int AchievementId() const override { return Achievement::DeepWardenDefeated; }
    bool IsBlastFrame(int dying) const override;
    int DefeatFrame() const override { return DyingFrames - 1; }
    std::vector<const char*> AfterBurstCues() const override;
    void LeaveReward() override;
    std::vector<DebrisPiece> Wreck() const override;

private:
    // DeepWarden.cpp
    void Idle(int ms);
    void Move();
    void PlatformPass();
    static void TurnPlatforms(float speed);

    // DeepWardenActions.cpp
    void Hop();
    void VanishStep();
    void ChooseTarget();
    void ChoosePlatform();
    void AppearStep();
    void StartSlam();
    void StartRing();
    void SlamStep();
    void WindUpStep();
    void FanStep(DeepWardenAction fan);
    void EndVolley();
    void ArmStep();
    void RestStep();
    void RingStep();
    void Glitter() const;
};

}  // namespace game
