// The boss of the travelling arena: a large hovering machine at the arena's left that moves only up
// and down. It crashes in from above, speaks, and once started runs its table: two fan guns, a
// cannon, eight missile tubes, a sweeping beam, a reposition that leads into the beam, and a summon
// of two hovering gunners. Its defeat ends every other foe and sends the arena's platforms away.
// The level setup creates it far above the arena.
#pragma once

#include <memory>

#include "enemies/bosses/BossFrame.h"
#include "names/Achievement.h"

namespace game {

// Stored kind name: "Boss85".
class CoreBoss : public BossFrame {
public:
    enum Action { Summon = 0, RearFans = 1, FrontFans = 2, Missiles = 3, Cannon = 4, BeamSweep = 5, Reposition = 6 };

    static constexpr int DefaultHealth = 750;
    static constexpr float LandY = 400.0f;
    static constexpr float TopBound = 128.0f;
    static constexpr float BottomBound = 500.0f;
    // Its tuning (its fight in the playthrough runs foresees it from these).
    static constexpr float Speed = 4.0f;  // world units a frame its velocity holds; it moves half of it a frame
    // The beam sweep: a warning of three frames run a few times, then the burning frames run until
    // their loops are done, the beam a band from its centre out to the right.
    static constexpr float BeamStepMs = 50.0f;
    static constexpr int BeamWarningLastFrame = 2;
    static constexpr int BeamWarningLoops = 5;
    static constexpr int BeamFirstBurningFrame = 3;
    static constexpr int BeamLastBurningFrame = 5;
    static constexpr int BeamBurningLoops = 32;
    static constexpr int BeamLastFrame = 8;
    static constexpr int BeamReach = 900;  // world units right of its centre
    static constexpr int BeamTop = 12;     // world units below its centre
    static constexpr int BeamHeight = 40;

    explicit CoreBoss(fw::Vector2 position);

    void Draw(fw::SpriteBatch& batch) override;
    // Its sweeping beam's light: one steady laser while it starts, then up to four flickering ones.
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;
    void Update(const fw::GameTime& gameTime) override;
    // It fights on wherever it is.
    bool RunsOffView() const override { return true; }

    // Its pictures: the body (the white copy a row lower), the cannon (a row per phase) and its
    // flash, the pods and their housings, the guns and their flash, the missiles' launch flash, the
    // idle parts (a row per kind, the white copies IdleFlashRows lower), the beam (a row per frame,
    // stretched to a random height) and the beam's light in the glow layer, one column of its strip
    // stretched far to the right.
    static constexpr SpriteSheet BodySheet{.FrameWidth = 54, .FrameHeight = 28, .Origin = {27.0f, 6.0f}};
    static constexpr SpriteSheet CannonSheet{.FrameWidth = 37, .FrameHeight = 14, .Origin = {19.0f, 7.0f}};
    static constexpr SpriteSheet CannonFlashSheet{.WholeTexture = true, .Origin = {15.0f, 5.0f}};
    static constexpr SpriteSheet PodSheet{.FrameWidth = 17, .FrameHeight = 23, .Origin = {9.0f, 12.0f}};
    static constexpr SpriteSheet HousingSheet{.FrameWidth = 24, .FrameHeight = 26, .Origin = {12.0f, 13.0f}};
    static constexpr SpriteSheet GunSheet{.FrameWidth = 40, .FrameHeight = 18, .Origin = {20.0f, 9.0f}};
    static constexpr SpriteSheet GunFlashSheet{.WholeTexture = true, .Origin = {31.0f, 45.0f}};
    static constexpr SpriteSheet LaunchFlashSheet{.FrameWidth = 33, .FrameHeight = 13, .Origin = {17.0f, 7.0f}};
    static constexpr SpriteSheet IdleSheet{.FrameWidth = 39, .FrameHeight = 38, .Origin = {20.0f, 38.0f}};
    static constexpr int IdleFlashRows = 4;
    static constexpr SpriteSheet BeamSheet{.FrameWidth = 295, .FrameHeight = 80, .Origin = {0.0f, 40.0f}};
    static constexpr SpriteSheet LaserGlowSheet{.FrameWidth = 1, .FrameHeight = 48, .Origin = {0.0f, 22.0f}};

    std::shared_ptr<fw::Texture2D> CannonTexture;
    std::shared_ptr<fw::Texture2D> GunTexture;
    std::shared_ptr<fw::Texture2D> IdleTexture;
    std::shared_ptr<fw::Texture2D> PodTexture;
    std::shared_ptr<fw::Texture2D> HousingTexture;
    std::shared_ptr<fw::Texture2D> FlameTexture;
    std::shared_ptr<fw::Texture2D> GunFlashTexture;
    std::shared_ptr<fw::Texture2D> CannonFlashTexture;
    std::shared_ptr<fw::Texture2D> LaunchFlashTexture;
    std::shared_ptr<fw::Texture2D> BeamTexture;
    std::shared_ptr<fw::Texture2D> BeamGlowTexture;
    int RearGunFrame = 0;
    SheetClock FrontGun;  // the front gun's frame, stepped on the reposition ticks
    int CannonFrame = 0;
    int CannonPhase = 1;   // 1 shut, opening or closing; 0 firing
    SheetClock RiderIdle;  // the rider's idle, a row of the chosen kind's frames
    int IdleKind = 0;
    bool IdlePlaying = false;
    int IdleWait = 3000;
    bool SecondVolley = false;
    int Recoil = 0;

protected:
    bool Act(int action, const fw::GameTime& gameTime) override;
    void OnActionStart(int action) override;
    int AchievementId() const override { return Achievement::CoreBossDefeated; }
    bool HitsCountBeforeFight() const override { return true; }
    bool LocksControlsAtDie() const override { return false; }
    bool StrongBlasts() const override { return true; }
    bool ResetsAbilitiesWhileDying() const override { return false; }
    bool DefeatShake() const override { return false; }
    const char* HitCue() const override;
    std::vector<const char*> AfterBurstCues() const override;
    void DyingExtras(const fw::GameTime& gameTime) override;
    void OnDie() override;
    bool UnlocksAtDefeat() const override { return false; }
    void AfterDefeat() override;

private:
    void Intro();
    void CrashEffects();
    void Land();
    void StepIdle(int ms);
    void Exhaust();
    void KeepInArena();
    void BoundHandOver();
    void Move() { Position += Velocity / 2.0f; }
    void ActSummon();
    void ActFans(int& gunFrame, bool rear);
    void Fan(fw::Vector2 from);
    void ActMissiles();
    void ActCannon(int ms);
    void ActBeam();
    void ActReposition();
    void ThrowPieces();
    bool controlsTaken_ = false;
};

}  // namespace game
