// A flying machine that hovers over its arena on a thruster: it steers from point to point and acts
// on arrival. It launches homing missiles, sweeps the floor with an electric arc and arms the floor
// strips under the player; while launching or charging its armour turns hits into repairs.
// The level setup creates it; a dialogue action starts the fight.
#pragma once

#include "enemies/bosses/BossFrame.h"
#include "names/Achievement.h"
#include "names/StoryBeat.h"

namespace game {

// Stored kind name: "Boss87".
class ForgeWarden : public BossFrame {
public:
    enum Action { Roam = 0, Volley = 1, SweepRight = 4, SweepLeft = 5, Strips = 6 };
    enum Stage { Hover = 0, Opening = 1, Launching = 2, Closing = 3, ArcLeft = 4, ArcRight = 5, Charging = 6 };

    static constexpr int DefaultHealth = 450;
    static constexpr int FlashRows = 574;
    // Its arc strikes a player below it whose corner is this far to its side, from near to far (its
    // fight in the playthrough runs keeps out of it).
    static constexpr float ArcReachNear = 48.0f;
    static constexpr float ArcReachFar = 144.0f;

    // Its pictures: the body, a row per stage; the arcs' poses are their rows' frames without the top
    // ten pixels, and the charge has a row of shorter frames of its own further down; the white copy
    // lies FlashRows lower. The beacon it lights (placed by its corner), the arc's column (cut to its
    // reach down to the floor, also its light in the glow layer) and the exhaust below it.
    static constexpr SpriteSheet BodySheet{.FrameWidth = 68, .FrameHeight = 82, .Origin = {34.0f, 41.0f}};
    static constexpr SpriteSheet ArcPoseSheet = BodySheet.MovedDown(10).WithFrameSize(68, 77);
    static constexpr SpriteSheet ChargeSheet = BodySheet.WithFirst({0, 504}).WithFrameSize(68, 71);
    static constexpr SpriteSheet BeaconSheet{.WholeTexture = true};
    static constexpr SpriteSheet ArcSheet{.FrameWidth = 48};
    static constexpr SpriteSheet ExhaustSheet{.FrameWidth = 18, .FrameHeight = 13, .Origin = {9.0f, 0.0f}};

    explicit ForgeWarden(fw::Vector2 position);

    void Draw(fw::SpriteBatch& batch) override;
    // The arc column's light, on the arc's even frames only.
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;
    void Update(const fw::GameTime& gameTime) override;
    // Armoured stages turn hits into repairs; other hits hurt as usual.
    void TakeHit(Projectile& shot) override;
    // Only a narrow column under its centre touches.
    void TouchPlayer() override;

    // The boss bar shows the armoured look while its hits heal it.
    bool HealthBarAlternate() const override { return CurrentStage == Launching || CurrentStage == Charging; }

    std::shared_ptr<fw::Texture2D> BeaconTexture;
    std::shared_ptr<fw::Texture2D> ArcTexture;
    std::shared_ptr<fw::Texture2D> ExhaustTexture;
    int CurrentStage = Hover;
    float Rumble = 0.0f;
    fw::Vector2 Target;
    float RoamTimer = 2000.0f;
    int StripCountdown = 0;
    bool Sweeping = false;
    SheetClock Arc;      // the arc between its poles
    SheetClock Exhaust;  // its exhaust

protected:
    bool Act(int action, const fw::GameTime& gameTime) override;
    void OnActionStart(int action) override;
    int AchievementId() const override { return Achievement::ForgeWardenDefeated; }
    int DefeatStory() const override { return StoryBeat::ForgeGuardianDefeated; }
    bool DroppedShotRule() const override { return false; }
    bool StrongBlasts() const override { return false; }
    bool ResetsAbilitiesWhileDying() const override { return false; }
    bool DefeatShake() const override { return false; }
    void LeaveReward() override { ThrowRewardGiver(3, 1280.0f); }
    std::vector<DebrisPiece> Wreck() const override;
    std::vector<const char*> BlastCues() const override;

private:
    void WaitForStart(int ms);
    void StepArc(int ms);
    void StepExhaust(int ms);
    void StepTimers(int ms);
    void StepStrips();
    void ArmStrip() const;
    void Steer();
    void Arrive();
    void RunStage(int ms);
    void StageLaunching();
    void StageCharging();
    void LaunchMissile() const;
    void MoveAndCollide();
    void NewRoamTarget(int top, int bottom);
    bool Low() const;
};

}  // namespace game
