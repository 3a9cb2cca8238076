// The player's frame states with their exact frame numbers and timings (the warp walk, scripted steps, the
// power-up, the alarm, the item and lever poses, the last-life notice), his contact passes, and
// ResetAbilities.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "enemies/Enemy.h"
#include "fw/Cue.h"
#include "fw/GameTime.h"
#include "fw/KeyboardState.h"
#include "level/CollisionValues.h"
#include "level/Level.h"
#include "names/CueNames.h"
#include "names/TextNames.h"
#include "objects/LevelObject.h"
#include "player/ChargeGun.h"
#include "player/Player.h"
#include "shared/Camera.h"
#include "shared/InputState.h"
#include "shared/VirtualResolution.h"
#include "shell/MainGame.h"
#include "ui/Hud.h"

namespace game {
namespace {

std::shared_ptr<fw::Cue> LoopingCue(const char* name) {
    return std::make_shared<fw::Cue>(fw::Cue::Definition{name, nullptr, nullptr, true, 1.0f});
}

// A 12 x 12 cell room with a floor on row 8, the player standing on it, a camera that hears everywhere.
class PlayerFrameStatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainGame::ResetSharedState();
        MainGame::SwitchPending = false;
        MainGame::DevelopmentFlag = true;
        MainGame::LevelTime = 1000.0f;
        MainGame::HarmlessHazards = false;
        InputState::Initialize();
        InputState::CurrentKeyboardState = fw::KeyboardState();
        InputState::PreviousKeyboardState = fw::KeyboardState();
        level = std::make_shared<Level>();
        level->Name = "room.tmx";
        level->Collision = CollisionGrid(12, 12);
        for (int c = 0; c < 12; ++c) level->Collision.Set(8, c, collision::Solid);
        level->PlayfieldWidth = 12;
        level->PlayfieldHeight = 12;
        MainGame::CurrentLevel = level;
        auto camera = std::make_shared<Camera>(std::make_shared<VirtualResolution>(nullptr));
        camera->View = fw::Rectangle(-4000, -4000, 12000, 12000);
        MainGame::CameraInstance = camera;
        MainGame::HudInstance = std::make_shared<Hud>();
        player = std::make_shared<Player>();
        MainGame::PlayerInstance = player;
        player->Position = {256.0f, 448.0f};
        Frames(3);
        MainGame::RecentCueNames.clear();
        MainGame::RecentCueFrames.clear();
    }
    void TearDown() override {
        MainGame::PlayerInstance.reset();
        MainGame::CurrentLevel.reset();
        MainGame::CameraInstance.reset();
        MainGame::HudInstance.reset();
        MainGame::LoopingCue.reset();
        MainGame::PlayerLoopCue.reset();
        MainGame::Particles.clear();
        MainGame::ResetSharedState();
    }
    void Frames(int n) {
        fw::GameTime time;
        time.ElapsedGameTime = fw::TimeSpan::FromMilliseconds(16);
        for (int i = 0; i < n; ++i) player->Update(time);
    }
    // Whether the cue played since the last look, which forgets it.
    static bool Played(const char* cue) {
        auto& names = MainGame::RecentCueNames;
        const bool played = std::find(names.begin(), names.end(), cue) != names.end();
        names.clear();
        MainGame::RecentCueFrames.clear();
        return played;
    }

    std::shared_ptr<Level> level;
    std::shared_ptr<Player> player;
};

// ---- Contact passes -----------------------------------------------------------------------------

// An object that takes its touches; the first one of a pass may carry the player off it.
class Toucher : public LevelObject {
public:
    Toucher(fw::Vector2 at, const char* carryOn) : carryOn_(carryOn) {
        Position = at;
        Size = {64.0f, 64.0f};
    }
    void OnTouch(const std::string& axis) override {
        Axes.push_back(axis);
        if (axis == carryOn_) MainGame::PlayerInstance->Position.X += 200.0f;
    }
    std::vector<std::string> Axes;

private:
    std::string carryOn_;
};

// Each pass builds the player's box once: an object that moves him does not hide him from the objects
// after it in the same pass.
TEST_F(PlayerFrameStatesTest, EachContactPassTestsEveryObjectAgainstTheBoxItBeganWith) {
    for (const char* axis : {Player::AxisVertical, Player::AxisHorizontal}) {
        player->Position = {256.0f, 448.0f};
        player->Velocity = {0.0f, 0.0f};
        auto carrier = std::make_shared<Toucher>(player->Position, axis);
        auto witness = std::make_shared<Toucher>(player->Position, "");
        level->Objects = {carrier, witness};
        Frames(1);
        EXPECT_NE(std::find(carrier->Axes.begin(), carrier->Axes.end(), axis), carrier->Axes.end()) << axis;
        EXPECT_NE(std::find(witness->Axes.begin(), witness->Axes.end(), axis), witness->Axes.end()) << axis;
    }
    level->Objects.clear();
}

// ---- Frame states -------------------------------------------------------------------------------

// The warp walk: one unit a frame to the target's column (the arrival cue on reaching it), then 20 a
// frame up to leave the level, or down to land with the warp loop running until the landing.
TEST_F(PlayerFrameStatesTest, TheWarpWalksToTheColumnThenRisesOrDescends) {
    MainGame::PlayerLoopCue = LoopingCue("warp loop");
    MainGame::PlayerLoopCue->Play();
    MainGame::PlayerLoopCue->Pause();
    player->Position = {300.0f, 400.0f};
    player->WarpTarget = {297.0f, 300.0f};
    player->Warping = true;
    Frames(2);
    EXPECT_EQ(player->Position, fw::Vector2(298.0f, 400.0f));
    EXPECT_FALSE(Played(cue::CuePlayerWarpArrive));
    Frames(1);
    EXPECT_TRUE(Played(cue::CuePlayerWarpArrive));
    Frames(4);
    EXPECT_EQ(player->Position, fw::Vector2(297.0f, 320.0f));
    EXPECT_FALSE(MainGame::SwitchPending);
    Frames(1);
    EXPECT_EQ(player->Position.Y, 300.0f);
    EXPECT_TRUE(MainGame::SwitchPending);  // risen to the target: the warp leaves the level

    MainGame::SwitchPending = false;
    player->Position = {297.0f, -64.0f};
    player->WarpTarget = {297.0f, 100.0f};
    Frames(1);
    EXPECT_EQ(player->Position.Y, -44.0f);
    EXPECT_TRUE(MainGame::PlayerLoopCue->IsPlaying());
    Frames(7);
    EXPECT_EQ(player->Position.Y, 96.0f);
    EXPECT_TRUE(player->Warping);
    Played(cue::CuePlayerWarpLand);
    Frames(1);
    EXPECT_EQ(player->Position.Y, 100.0f);
    EXPECT_FALSE(player->Warping);
    EXPECT_TRUE(Played(cue::CuePlayerWarpLand));
    EXPECT_TRUE(MainGame::PlayerLoopCue->IsPaused());
    EXPECT_FALSE(MainGame::SwitchPending);
}

// Scripted steps: one unit a frame up (positive count) or down, the step cue when the count is 63 away
// from zero, nothing else moves him.
TEST_F(PlayerFrameStatesTest, ScriptedStepsMoveOneUnitAFrameWithTheCueAtSixtyThree) {
    for (const int steps : {64, -64}) {
        const fw::Vector2 start = player->Position;
        player->StepCount = steps;
        Frames(1);
        EXPECT_FALSE(Played(cue::CuePlayerStep)) << steps;
        Frames(1);
        EXPECT_TRUE(Played(cue::CuePlayerStep)) << steps;
        Frames(62);
        EXPECT_EQ(player->StepCount, 0) << steps;
        EXPECT_EQ(player->Position, start - fw::Vector2(0.0f, static_cast<float>(steps))) << steps;
        player->Position = start;
    }
}

TEST_F(PlayerFrameStatesTest, ThePowerUpEndsAfter10500MsOrWithItsLoopAndKeepsFiveAfterimages) {
    player->PowerUpTimer = 1;  // no looping cue plays: it ends in its first frame
    Frames(1);
    EXPECT_EQ(player->PowerUpTimer, 0);

    MainGame::LoopingCue = LoopingCue("power loop");
    MainGame::LoopingCue->Play();
    player->PowerUpTimer = 1;
    std::vector<int> indexes;
    for (int frame = 0; frame < 40; ++frame) {
        const int before = player->AfterimageIndex;
        Frames(1);
        ASSERT_LE(player->Afterimages.size(), 5u) << frame;
        if (player->AfterimageIndex != before) indexes.push_back(player->AfterimageIndex);
    }
    EXPECT_EQ(player->Afterimages.size(), 5u);
    // An afterimage every fourth frame (64 ms > 60): the index counts 1 to 5, then starts at 0 again.
    EXPECT_EQ(std::vector<int>(indexes.begin(), indexes.begin() + 7), (std::vector<int>{1, 2, 3, 4, 5, 0, 1}));

    player->PowerUpTimer = 10484;
    Frames(1);  // 10500: not above
    EXPECT_EQ(player->PowerUpTimer, 10500);
    Frames(1);
    EXPECT_EQ(player->PowerUpTimer, 0);
}

// The alarm counts frames down: the red tint at 90, 60 and 30, its cue at 50 only.
TEST_F(PlayerFrameStatesTest, TheAlarmTintsAtNinetySixtyAndThirtyAndSoundsAtFifty) {
    const struct {
        int reaches;
        bool tint, cue;
    } cases[] = {{90, true, false}, {60, true, false},  {30, true, false},
                 {50, false, true}, {89, false, false}, {0, false, false}};
    for (const auto& c : cases) {
        player->AlarmFrames = c.reaches + 1;
        MainGame::TintCounter1 = 0;
        Played(cue::CuePlayerAlarm);
        Frames(1);
        EXPECT_EQ(player->AlarmFrames, c.reaches);
        EXPECT_EQ(MainGame::TintCounter1 == 120, c.tint) << c.reaches;
        EXPECT_EQ(Played(cue::CuePlayerAlarm), c.cue) << c.reaches;
    }
}

TEST_F(PlayerFrameStatesTest, TheItemPoseHoldsThreeSecondsThenStopsThePlayer) {
    player->ShopTimer = 1.0f;
    player->ActivityTimer = 100;
    player->WeaponShowFrames = 50;
    Frames(1);
    EXPECT_EQ(player->ShopTimer, 17.0f);
    EXPECT_EQ(player->ActivityTimer, 0);
    EXPECT_EQ(player->WeaponShowFrames, 0);
    player->ShopTimer = 2984.0f;
    player->Velocity = {3.0f, -2.0f};
    Frames(1);  // 3000: not above
    EXPECT_EQ(player->ShopTimer, 3000.0f);
    EXPECT_EQ(player->Velocity, fw::Vector2(3.0f, -2.0f));
    Frames(1);
    EXPECT_EQ(player->ShopTimer, 0.0f);
    EXPECT_EQ(player->Velocity, fw::Vector2(0.0f, 0.0f));
}

// The lever pose: a frame step when its timer passes 80 ms (the timer then restarts at 1), over after
// the frame passes 4.
TEST_F(PlayerFrameStatesTest, TheLeverPoseStepsEveryEightyMsAndEndsAfterFrameFour) {
    player->PoseTimer = 1.0f;
    player->PoseFrame = 0;
    Frames(4);  // 65 ms
    EXPECT_EQ(player->PoseFrame, 0);
    Frames(1);  // 81
    EXPECT_EQ(player->PoseFrame, 1);
    EXPECT_EQ(player->PoseTimer, 1.0f);
    Frames(15);
    EXPECT_EQ(player->PoseFrame, 4);
    Frames(5);
    EXPECT_EQ(player->PoseFrame, 0);
    EXPECT_EQ(player->PoseTimer, 0.0f);
}

// After a respawn: the arrival cue at exactly 1001 ms, and when the wait runs out on the last life,
// the last-life notice in red.
TEST_F(PlayerFrameStatesTest, TheArrivalEndsWithTheLastLifeNoticeOnlyWithNoLivesLeft) {
    for (const int lives : {0, 1}) {
        MainGame::HudInstance->Notifications.clear();
        player->Lives = lives;
        player->RespawnTimer = 1001.0f;
        Frames(1);
        EXPECT_TRUE(Played(cue::CuePlayerRespawn)) << lives;
        EXPECT_EQ(player->RespawnTimer, 985.0f);
        Frames(1);
        EXPECT_FALSE(Played(cue::CuePlayerRespawn)) << lives;
        Frames(60);
        EXPECT_GT(player->RespawnTimer, 0.0f);
        EXPECT_TRUE(MainGame::HudInstance->Notifications.empty()) << lives;
        Frames(1);
        EXPECT_LE(player->RespawnTimer, 0.0f);
        const auto& notes = MainGame::HudInstance->Notifications;
        if (lives == 0) {
            ASSERT_EQ(notes.size(), 1u);
            EXPECT_EQ(notes[0].Text, text::TextLastLife);
            EXPECT_EQ(notes[0].TextColor, fw::Color(255, 0, 0));
        } else {
            EXPECT_TRUE(notes.empty());
        }
    }
}

// ---- Harm in a boss fight ----------------------------------------------------------------------

// A boss fight spares him nothing: with the boss bar up and the boss standing, as with no fight and
// after the boss has fallen, a hit beyond his health, a hazard cell and spikes each cost him a life and
// send him back to his checkpoint.
TEST_F(PlayerFrameStatesTest, HarmCostsALifeInABossFightAsEverywhere) {
    enum class Harm { Hit, Hazard, Spikes };
    enum class Where { NoFight, Fight, BossFallen };
    static constexpr int Overkill = 3;            // points the hit takes beyond his health
    static constexpr int LongerThanADeath = 300;  // frames: a death's or a hazard's hold, and the arrival
    const fw::Vector2 checkpoint{64.0f, 448.0f};  // on the floor, clear of the harm in column 4
    for (const Where where : {Where::NoFight, Where::Fight, Where::BossFallen}) {
        for (const Harm harm : {Harm::Hit, Harm::Hazard, Harm::Spikes}) {
            SCOPED_TRACE(::testing::Message()
                         << "where " << static_cast<int>(where) << ", harm " << static_cast<int>(harm));
            TearDown();
            SetUp();
            player->Checkpoint = checkpoint;
            auto boss = std::make_shared<Enemy>();
            boss->Health = where == Where::BossFallen ? 0 : 100;
            MainGame::HudInstance->Boss = boss;
            MainGame::HudInstance->BossBarVisible = where != Where::NoFight;
            const int lives = player->Lives;
            if (harm == Harm::Hit)
                player->TakeDamage(player->Health + Overkill, Player::DamageNormal, {});
            else
                level->Collision.Set(7, 4, harm == Harm::Hazard ? collision::Hazard : collision::Spikes);
            Frames(LongerThanADeath);
            EXPECT_EQ(player->Lives, lives - 1);
            EXPECT_GE(player->Health, 1);
            EXPECT_EQ(player->Position, checkpoint);
        }
    }
}

// ---- ResetAbilities -----------------------------------------------------------------------------

TEST_F(PlayerFrameStatesTest, ResetAbilitiesCancelsEveryRunningMoveAndNothingElse) {
    for (const bool withChargeGun : {true, false}) {
        Player& p = *player;
        p.ChargeGun = withChargeGun ? std::make_shared<ChargeGun>() : nullptr;
        if (p.ChargeGun) {
            p.ChargeGun->Glow.Frame = 3;
            p.ChargeGun->ChargeTime = 500.0f;
            p.ChargeGun->ChargingCueStarted = true;
        }
        p.HoverCue = LoopingCue("hover");
        p.WallSlideCue = LoopingCue("slide");
        p.HoverCue->Play();
        p.WallSlideCue->Play();
        p.Dashing = true;
        p.DashDirection = 1;
        p.DashCounter = 7;
        p.HoverFuel = 10.0f;
        p.JetFrames = 3;
        p.JetParticleTimer = 5.0f;
        p.Flame.Frame = 2;
        p.Flame.FrameTimer = 9.0f;
        p.WeaponShowFrames = 50;
        p.Boosting = true;
        p.DoubleJumpUsed = true;
        p.Velocity = {4.0f, -5.0f};

        p.ResetAbilities();
        EXPECT_FALSE(p.Dashing);
        EXPECT_EQ(p.DashDirection, 0);
        EXPECT_EQ(p.DashCounter, 0);
        EXPECT_EQ(p.HoverFuel, 5000.0f);
        EXPECT_EQ(p.JetFrames, 0);
        EXPECT_EQ(p.JetParticleTimer, 0.0f);
        EXPECT_EQ(p.Flame.Frame, 0);
        EXPECT_EQ(p.Flame.FrameTimer, 0.0f);
        EXPECT_EQ(p.WeaponShowFrames, 0);
        if (p.ChargeGun) {
            EXPECT_EQ(p.ChargeGun->Glow.Frame, -1);
            EXPECT_EQ(p.ChargeGun->ChargeTime, 0.0f);
            EXPECT_FALSE(p.ChargeGun->ChargingCueStarted);
        }
        EXPECT_TRUE(p.HoverCue->IsPaused()) << withChargeGun;
        EXPECT_TRUE(p.WallSlideCue->IsPaused()) << withChargeGun;
        // Not a move of its own: the boost, the spent double jump and the velocity stay.
        EXPECT_TRUE(p.Boosting);
        EXPECT_TRUE(p.DoubleJumpUsed);
        EXPECT_EQ(p.Velocity, fw::Vector2(4.0f, -5.0f));
    }
    player->HoverCue.reset();
    player->WallSlideCue.reset();
}

}  // namespace
}  // namespace game
