// The hive mother of the shaft: her fall-in and first landing (the story dialogue, then the wait),
// hits before the fight and the fight's start, a table of her actions (how long each runs, what it
// spawns, how it ends), the arena bounds with the wall slam and the landing shock, low health, an
// action value without a step, and her defeat (the encounter's stream stopped, the other foes ended,
// the reward thrown towards the middle, the wreck, the controls given back).
#include <cmath>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "../EnemyTestSupport.h"
#include "combat/MirroredWaveShot.h"
#include "combat/SparkEffect.h"
#include "combat/WaveShot.h"
#include "dialogue/DialogueBox.h"
#include "dialogue/DialogueScripts.h"
#include "enemies/bosses/HiveMother.h"
#include "enemies/shooters/DropPod.h"
#include "fw/Log.h"
#include "level/CollisionValues.h"
#include "names/AcquiredItem.h"
#include "objects/features/BossEncounter.h"
#include "objects/features/FlyingItemPickup.h"
#include "player/HiveMotherBomb.h"
#include "progress/ProgressRecord.h"
#include "progress/StorySteps.h"
#include "progress/StoryTriggers.h"
#include "shell/MainGame.h"
#include "ui/Hud.h"

namespace game::test {
namespace {

template <class T>
size_t ShotsOf() {
    size_t n = 0;
    for (const auto& p : MainGame::Projectiles) n += p && typeid(*p) == typeid(T) ? 1 : 0;
    return n;
}

size_t Sparks() {
    size_t n = 0;
    for (const auto& e : MainGame::TimedEffects) n += dynamic_cast<SparkEffect*>(e.get()) ? 1 : 0;
    return n;
}

class HiveMotherTest : public FoeTest {
protected:
    static constexpr float FloorY = 448.0f;  // her centre standing on row 8

    void SetUp() override {
        FoeTest::SetUp();
        for (int c = 0; c < Columns; ++c) Cell(8, c, collision::Solid);
        MainGame::HudInstance = std::make_shared<Hud>();
        MainGame::ProgressRecordInstance = std::make_shared<ProgressRecord>();
        AtTheStepTo(StoryBeat::HiveQueenDefeated);
        MainGame::DialogueBoxInstance = std::make_shared<DialogueBox>();
        encounter = std::make_shared<BossEncounter>(fw::Vector2(-200.0f, 0.0f));
        level->Objects = {encounter};
        player->Position = {1200.0f, 448.0f};
        boss = std::make_shared<HiveMother>(fw::Vector2(300.0f, 0.0f));
        level->Foes = {boss};
    }
    void TearDown() override {
        MainGame::DialogueBoxInstance.reset();
        MainGame::HudInstance.reset();
        MainGame::ProgressRecordInstance.reset();
        ClearLiveLists();
    }
    // As the encounter makes her: falling in her landing action.
    void FallIn() {
        boss->CurrentAction = HiveMother::Land;
        boss->Frame = 3;
    }
    // Standing on the floor at x, running a one-entry table of the action from its start.
    void StartEntry(int action, float x) {
        boss->Position = {x, FloorY};
        boss->Velocity = {0.0f, 0.0f};
        boss->Actions = {action};
        boss->ActionIndex = 0;
        boss->ActionDone = true;
        boss->Frame = 0;
        boss->FrameTimer = 0.0f;
    }
    // Frames until ActionDone rises (the frame that raises it counted).
    int RunUntilDone(int cap = 3000) {
        int frames = 0;
        do {
            boss->Update(Time());
            ++frames;
        } while (!boss->ActionDone && frames < cap);
        return frames;
    }
    std::shared_ptr<BossEncounter> encounter;
    std::shared_ptr<HiveMother> boss;
};

TEST_F(HiveMotherTest, HerFirstLandingSpeaksAndHoldsHerUntilTheFightStarts) {
    story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, HiveMother::ArrivalStory);
    FallIn();
    EXPECT_TRUE(boss->RunsOffView()) << "the fall from the top edge runs wherever the camera is";
    int frames = 0;
    while (boss->ActionIndex != BossFrame::Waiting && frames < 300) {
        boss->Update(Time());
        ++frames;
    }
    EXPECT_EQ(frames, 33) << "the double-speed drop from y 0 to the floor, then the touchdown";
    EXPECT_EQ(boss->Position.Y, FloorY);
    EXPECT_EQ(DialogueScripts::LastScriptId, HiveMother::ArrivalScript);
    EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, HiveMother::FightStory);
    EXPECT_EQ(player->Facing, -1);
    EXPECT_EQ(MainGame::Particles.size(), 80u) << "40 dust pairs";
    EXPECT_FALSE(boss->RunsOffView()) << "once down she fights only in view";

    // Waiting: she idles on her rest row without moving or falling, whatever the time.
    const fw::Vector2 at = boss->Position;
    for (int i = 0; i < 200; ++i) boss->Update(Time());
    EXPECT_EQ(boss->Position, at);
    EXPECT_EQ(boss->Row, 6);
    EXPECT_LE(boss->Frame, 5);
    EXPECT_EQ(boss->ActionIndex, BossFrame::Waiting);
}

TEST_F(HiveMotherTest, ALaterLandingRecoversInThreeTicksWithoutDialogue) {
    story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, HiveMother::FightStory);
    FallIn();
    boss->Position = {600.0f, 300.0f};
    const int frames = RunUntilDone();
    EXPECT_EQ(DialogueScripts::LastScriptId, 0) << "no story dialogue after the first";
    EXPECT_EQ(boss->ActionIndex, 0);
    EXPECT_EQ(boss->Frame, 0);
    EXPECT_GE(frames, 3 * 6) << "three ticks of more than 80 ms after the touchdown";
}

TEST_F(HiveMotherTest, ShotsHurtHerBeforeTheFightAndTheStartTakesTheHealthThen) {
    story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, HiveMother::ArrivalStory);
    MainGame::HudInstance->Boss = boss;
    FallIn();
    auto shot = AddShot(boss->Position, 5);
    boss->TakeHit(*shot);
    EXPECT_EQ(boss->Health, 595) << "no guard on the table index while she falls in";
    while (boss->ActionIndex != BossFrame::Waiting) boss->Update(Time());
    auto second = AddShot(boss->Position, 5);
    boss->TakeHit(*second);
    EXPECT_EQ(boss->Health, 590) << "nor while she waits";

    player->ControlsLocked = true;
    MainGame::DialogueBoxInstance->PerformAction(story::trigger::HiveQueenFightLine);
    EXPECT_TRUE(MainGame::HudInstance->BossBarVisible);
    EXPECT_EQ(MainGame::HudInstance->BossMaxHealth, 590.0f) << "the bar's full value is her health at the start";
    EXPECT_FALSE(player->ControlsLocked);
    EXPECT_EQ(encounter->FoeTimer, 1) << "the encounter's stream starts";
    EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, HiveMother::FightStory);
    boss->Update(Time());
    EXPECT_EQ(boss->ActionIndex, 1) << "the first action taken is entry 1";
    EXPECT_EQ(boss->CurrentAction, boss->Actions[1]);
}

// What each action of her table does when it runs alone from the floor: the frames it takes at 16 ms
// a frame, the shots, sparks and bombs it makes, and the action she is in when it ends.
TEST_F(HiveMotherTest, ActionTable) {
    struct Case {
        int Action;
        float StartX;
        int Frames;
        size_t WaveShots, MirroredWaveShots, Sparks, Bombs;
        bool EndsAtABound;
    };
    const Case cases[] = {
        // 19 ticks of 7 frames: four to the first shot, two for each further one, three to close.
        {HiveMother::Volley, 640.0f, 133, 7, 0, 7, 0, false},
        {HiveMother::CannonVolley, 640.0f, 133, 7, 0, 7, 0, false},
        // 24 frames to the first shot, then a held 32-frame tick before each of the others.
        {HiveMother::WaveVolley, 640.0f, 308, 4, 4, 8, 0, false},
        {HiveMother::ShortWaveVolley, 640.0f, 118, 2, 1, 3, 0, false},
        {HiveMother::Pause, 640.0f, 70, 0, 0, 0, 0, false},
        // 64 frames of run-up, then the charge from x 400 to the right bound at 6 a frame.
        {HiveMother::WindUp, 400.0f, 167, 0, 0, 0, 0, true},
        {HiveMother::Leap, 640.0f, 73, 0, 0, 0, 0, false},
        // The flight from x 400 to the right bound at 5 a frame drops a bomb every 61 frames.
        {HiveMother::TakeOff, 400.0f, 222, 0, 0, 0, 2, true},
    };
    for (const Case& c : cases) {
        ClearLiveLists();
        StartEntry(c.Action, c.StartX);
        player->Position = {c.StartX + 400.0f, FloorY};
        const int frames = RunUntilDone();
        EXPECT_TRUE(boss->ActionDone) << c.Action;
        EXPECT_EQ(frames, c.Frames) << c.Action;
        EXPECT_EQ(ShotsOf<WaveShot>(), c.WaveShots) << c.Action;
        EXPECT_EQ(ShotsOf<MirroredWaveShot>(), c.MirroredWaveShots) << c.Action;
        EXPECT_EQ(Sparks(), c.Sparks) << c.Action;
        EXPECT_EQ(MainGame::ThrownObjects.size(), c.Bombs) << c.Action;
        const bool atBound = boss->Position.X == HiveMother::LeftBound || boss->Position.X == HiveMother::RightBound;
        EXPECT_EQ(atBound, c.EndsAtABound) << c.Action << " ends at " << boss->Position.X;
        EXPECT_EQ(boss->Actions.size(), 1u);
        EXPECT_EQ(boss->ActionIndex, 0) << "hand-overs never move the table";
    }
}

TEST_F(HiveMotherTest, TheVolleysFireFromTheMuzzleOnHerFacingSide) {
    StartEntry(HiveMother::CannonVolley, 640.0f);
    player->Position = {200.0f, FloorY};  // left of her: she turns left
    RunUntilDone();
    ASSERT_FALSE(MainGame::Projectiles.empty());
    const auto* shot = dynamic_cast<WaveShot*>(MainGame::Projectiles.front().get());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(boss->Facing, -1);
    EXPECT_EQ(shot->Direction, WaveShot::DirectionLeft);
    EXPECT_EQ(boss->Flip, fw::SpriteEffects::None) << "her sheet faces left";
}

TEST_F(HiveMotherTest, WindUpHandsOverToTheChargeAndTheTableMovesOnOnlyAtTheBound) {
    boss->Actions = {HiveMother::WindUp, HiveMother::Pause};
    boss->ActionIndex = 1;
    boss->ActionDone = true;
    boss->Position = {900.0f, FloorY};
    boss->Update(Time());
    ASSERT_EQ(boss->CurrentAction, HiveMother::WindUp);
    EXPECT_EQ(boss->Facing, -1) << "right of the middle she turns left";
    int frames = 0;
    while (boss->CurrentAction == HiveMother::WindUp && frames < 500) {
        boss->Update(Time());
        ++frames;
    }
    EXPECT_EQ(boss->CurrentAction, HiveMother::Charge);
    EXPECT_EQ(boss->ActionIndex, 0);
    boss->Update(Time());
    EXPECT_EQ(boss->Velocity.X, -6.0f);
    while (!boss->ActionDone && frames < 1000) {
        boss->Update(Time());
        ++frames;
    }
    EXPECT_EQ(boss->Position.X, HiveMother::LeftBound);
    EXPECT_EQ(boss->Facing, 1) << "turned at the bound";
    boss->Update(Time());
    EXPECT_EQ(boss->CurrentAction, HiveMother::Pause);
}

TEST_F(HiveMotherTest, AtLowHealthSheRunsFasterAndBombsMoreOften) {
    boss->Health = static_cast<int>(boss->MaxHealth * 0.27f);
    ASSERT_TRUE(boss->LowHealth());
    StartEntry(HiveMother::Charge, 640.0f);
    boss->Update(Time());
    EXPECT_EQ(std::abs(boss->Velocity.X), 9.0f);

    // A bomb run from its start value of 30: first bomb 11 frames in, then one every 41 frames.
    StartEntry(HiveMother::BombRun, 300.0f);
    boss->Position.Y = 200.0f;
    boss->Update(Time());
    EXPECT_EQ(boss->Velocity.X, 7.0f);
    boss->BombTimer = 30;
    std::vector<int> bombFrames;
    for (int f = 1; f <= 100; ++f) {
        const size_t before = MainGame::ThrownObjects.size();
        boss->Update(Time());
        if (MainGame::ThrownObjects.size() > before) bombFrames.push_back(f);
    }
    ASSERT_GE(bombFrames.size(), 2u);
    EXPECT_EQ(bombFrames[1] - bombFrames[0], 41);
    EXPECT_NE(dynamic_cast<HiveMotherBomb*>(MainGame::ThrownObjects.front().get()), nullptr);
}

TEST_F(HiveMotherTest, TheWallSlamPushesThePlayerAwayAndTheLandingShockAndTouchPullHimIn) {
    struct Case {
        const char* What;
        float PlayerX;
        float ExpectedSign;
    };
    // The charge slams into the left bound at 252: a player at 200 is pushed on left, one at 300 right.
    for (const Case c : {Case{"slam, player left", 200.0f, -1.0f}, Case{"slam, player right", 300.0f, 1.0f}}) {
        player->Invulnerable = 0;
        player->Velocity = {0.0f, 0.0f};
        StartEntry(HiveMother::Charge, 700.0f);
        boss->Update(Time());  // right of the middle she charges left
        boss->Position.X = 262.0f;
        player->Position = {c.PlayerX, FloorY - 32.0f};
        const int health = player->Health;
        RunUntilDone(20);
        EXPECT_EQ(player->Health, health - 2) << c.What;
        EXPECT_EQ(player->Velocity.X > 0.0f ? 1.0f : -1.0f, c.ExpectedSign) << c.What;
    }
    // The landing shock: a player left of her (x + 32 below hers) is thrown right, towards her.
    player->Invulnerable = 0;
    player->Velocity = {0.0f, 0.0f};
    story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, HiveMother::FightStory);
    FallIn();
    boss->ActionDone = false;
    boss->Position = {600.0f, 400.0f};
    player->Position = {520.0f, FloorY - 16.0f};
    const int health = player->Health;
    for (int i = 0; i < 10 && !boss->OnGround; ++i) boss->Update(Time());
    boss->Update(Time());
    EXPECT_EQ(player->Health, health - 2);
    EXPECT_GT(player->Velocity.X, 0.0f);
    player->Invulnerable = 0;
    boss->TouchPlayer();
    EXPECT_GT(player->Velocity.X, 0.0f);
}

TEST_F(HiveMotherTest, AValueWithoutAStepMovesTheTableOnOnceSheStandsStill) {
    std::vector<std::string> lines;
    fw::Log::SetSink([&lines](const std::string& line) { lines.push_back(line); });
    boss->Actions = {HiveMother::Pause, 3};
    boss->ActionIndex = 0;
    boss->ActionDone = true;
    boss->Position = {640.0f, FloorY};
    boss->Update(Time());
    EXPECT_EQ(boss->CurrentAction, 3);
    EXPECT_TRUE(boss->ActionDone);
    boss->Update(Time());
    fw::Log::SetSink(nullptr);
    EXPECT_EQ(boss->CurrentAction, HiveMother::Pause) << "the table went on";
    EXPECT_EQ(lines.size(), 1u);

    // Moving, the same value carries her on to a bound, which ends it.
    StartEntry(4, 900.0f);
    boss->Update(Time());
    boss->ActionDone = false;
    boss->Velocity.X = 5.0f;
    const int frames = RunUntilDone(100);
    EXPECT_LT(frames, 100);
    EXPECT_EQ(boss->Position.X, HiveMother::RightBound);
}

TEST_F(HiveMotherTest, TilePassesStayInsideTheGridWhereverSheIs) {
    for (const fw::Vector2 at :
         {fw::Vector2(-500.0f, -900.0f), fw::Vector2(5000.0f, 5000.0f), fw::Vector2(10.0f, 1270.0f)}) {
        StartEntry(HiveMother::Charge, 640.0f);
        boss->Position = at;
        for (int i = 0; i < 5; ++i) boss->Update(Time());
        EXPECT_GE(boss->Position.X, HiveMother::LeftBound);
        EXPECT_LE(boss->Position.X, HiveMother::RightBound);
    }
}

TEST_F(HiveMotherTest, HerDefeatStopsTheStreamEndsTheOtherFoesAndThrowsTheRewardToTheMiddle) {
    auto early = std::make_shared<DropPod>(fw::Vector2(500.0f, 100.0f));
    level->Foes.push_back(early);
    auto shot = AddShot({700.0f, 300.0f}, 1);
    encounter->FoeTimer = 5;
    StartEntry(HiveMother::Pause, 400.0f);
    boss->Update(Time());
    boss->Health = 0;
    boss->Update(Time());
    ASSERT_EQ(boss->Dying, 1);
    EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, HiveMother::DefeatStoryValue);
    EXPECT_EQ(encounter->FoeTimer, -1);
    EXPECT_FALSE(early->Alive);
    EXPECT_FALSE(shot->Alive);
    EXPECT_TRUE(player->ControlsLocked);

    // A minion that arrives after her Die goes down at dying frame 60.
    auto late = std::make_shared<DropPod>(fw::Vector2(600.0f, 100.0f));
    level->Foes.push_back(late);
    const int health = player->Health;
    while (boss->Dying < 60) boss->Update(Time());
    EXPECT_FALSE(late->Alive);
    while (boss->Alive) boss->Update(Time());
    EXPECT_EQ(boss->Dying, 151);
    EXPECT_FALSE(player->ControlsLocked);
    EXPECT_FALSE(MainGame::HudInstance->BossBarVisible);
    EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, HiveMother::DefeatStoryValue);
    EXPECT_EQ(player->Health, health) << "no ability reset or harm while she dies";
    int wreck = 0;
    for (const auto& piece : MainGame::Debris) wreck += piece && piece->Kind >= 540 && piece->Kind <= 559 ? 1 : 0;
    EXPECT_EQ(wreck, 20);
    std::shared_ptr<FlyingItemPickup> reward;
    for (const auto& o : level->Objects)
        if (auto r = std::dynamic_pointer_cast<FlyingItemPickup>(o)) reward = r;
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->ItemId, AcquiredItem::SpreadGun);
    EXPECT_GT(reward->Parameter.X, 0.0f) << "beaten left of x 640, she throws it right";
}

}  // namespace
}  // namespace game::test
