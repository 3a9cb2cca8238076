// The foe spawners and the boss encounter: what they release, when, and how often.
#include <memory>

#include "combat/TumblingDebris.h"
#include "enemies/bosses/HiveMother.h"
#include "enemies/contact/DartingHornet.h"
#include "enemies/contact/SwarmHopper.h"
#include "enemies/shooters/DropPod.h"
#include "enemies/shooters/HoppingGunner.h"
#include "enemies/shooters/Sentry.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "names/LevelNames.h"
#include "names/StoryBeat.h"
#include "objects/ObjectTestSupport.h"
#include "objects/features/BossEncounter.h"
#include "objects/features/FoeSpawner.h"
#include "objects/features/FoeWaveSpawner.h"
#include "objects/features/SingleFoeSpawner.h"
#include "objects/features/TimedFoeSpawner.h"
#include "progress/StorySteps.h"
#include "ui/Hud.h"
#include "world/LevelObjectCatalog.h"

namespace game {
namespace {

// Adds to the common object fixture a clean debris list and cue record for each test, and a way to
// count the level's foes by type.
class FoeSpawnerTest : public test::ObjectTest {
protected:
    void SetUp() override {
        ObjectTest::SetUp();
        // The debris list is static and outlives a single test, so pieces left by an earlier one
        // would spoil the counts.
        MainGame::Debris.clear();
        ClearCues();
    }
    void TearDown() override { MainGame::Debris.clear(); }
    template <class T>
    int Count() const {
        int n = 0;
        // dynamic_cast also matches classes derived from T, and an empty pointer counts as no
        // match.
        for (const auto& foe : level->Foes) n += dynamic_cast<T*>(foe.get()) ? 1 : 0;
        return n;
    }
};

TEST_F(FoeSpawnerTest, CeilingBreachTriggersOnlyStrictlyUnderIt) {
    // The breach at (400, 100) is 64 wide and both sides are excluded: X must lie between 400 and
    // 464, and Y must be greater than 100. That is why (463, 101) triggers but (401, 100) does
    // not.
    const struct {
        fw::Vector2 Player;
        bool Triggers;
    } cases[] = {
        {{432.0f, 200.0f}, true},  {{400.0f, 200.0f}, false}, {{464.0f, 200.0f}, false},
        {{401.0f, 100.0f}, false}, {{463.0f, 101.0f}, true},  {{432.0f, 99.0f}, false},
    };
    for (const auto& c : cases) {
        // Each row needs a new breach, since one that has triggered stays past frame 0. Frame 1
        // after a single update is the sign of a trigger.
        FoeSpawner breach(fw::Vector2(400.0f, 100.0f));
        player->Position = c.Player;
        breach.Update(Time());
        EXPECT_EQ(breach.Frame == 1, c.Triggers) << c.Player.X << "," << c.Player.Y;
    }
}

TEST_F(FoeSpawnerTest, CeilingBreachDropsRubbleThenItsFoeThenGoes) {
    // FoeKind chooses the foe: 0 a DropPod, 1 a SwarmHopper, 2 a DartingHornet and 3 a Sentry.
    // Each row expects one of its own kind and none of the others.
    const struct {
        int Property;
        int Carriers, Hoppers, Hornets, VentFoes;
    } cases[] = {{0, 1, 0, 0, 0}, {1, 0, 1, 0, 0}, {2, 0, 0, 1, 0}, {3, 0, 0, 0, 1}};
    for (const auto& c : cases) {
        level->Foes.clear();
        MainGame::Debris.clear();
        FoeSpawner breach(fw::Vector2(400.0f, 100.0f));
        breach.FoeKind = c.Property;
        player->Position = {432.0f, 300.0f};
        // The update that triggers also drops the first chunk, before any step time has passed.
        breach.Update(Time());
        ASSERT_EQ(MainGame::Debris.size(), 1u);
        EXPECT_EQ(MainGame::Debris[0]->Kind, 199);
        EXPECT_EQ(MainGame::Debris[0]->NoCollisionFrames, 20) << "rubble falls through the tiles at first";
        int updates = 0;
        while (breach.Alive && updates < 100) {
            // 91 ms is just over the step of 90, so each update moves the breach on by one step.
            breach.Update(Time(91));
            ++updates;
            if (breach.Frame == FoeSpawner::FoeStep) {
                // By the foe's step there are 1 + 6 = 7 pieces; one more falls before the breach
                // goes, making 8.
                EXPECT_EQ(MainGame::Debris.size(), 7u) << "six chunks after the first, before the foe";
                ASSERT_EQ(level->Foes.size(), 1u);
            }
        }
        EXPECT_EQ(updates, 9) << "ten steps of a little over 90 ms from the trigger";
        EXPECT_EQ(MainGame::Debris.size(), 8u);
        EXPECT_EQ(level->Foes.size(), 1u);
        EXPECT_EQ(Count<DropPod>(), c.Carriers);
        EXPECT_EQ(Count<SwarmHopper>(), c.Hoppers);
        EXPECT_EQ(Count<DartingHornet>(), c.Hornets);
        EXPECT_EQ(Count<Sentry>(), c.VentFoes);
        // The foe appears 32 to the right of and 64 below the breach's corner at (400, 100).
        EXPECT_EQ(level->Foes[0]->Position, fw::Vector2(432.0f, 164.0f));
        // The row and state checks apply to one foe type each, so the casts skip them for the
        // other rows.
        if (auto* hornet = dynamic_cast<DartingHornet*>(level->Foes[0].get())) {
            EXPECT_EQ(hornet->Row, 1);
        }
        if (auto* ventFoe = dynamic_cast<Sentry*>(level->Foes[0].get())) {
            EXPECT_EQ(ventFoe->State, 0);
        }
    }
}

TEST_F(FoeSpawnerTest, FloorHatchLetsOutFiveHoppersElevenFramesApart) {
    SingleFoeSpawner hatch(fw::Vector2(640.0f, 500.0f));
    // Feet 8 units above or below its top, or the middle outside its width: nothing.
    for (fw::Vector2 p : {fw::Vector2(640.0f, 428.0f), fw::Vector2(640.0f, 444.0f), fw::Vector2(576.0f, 436.0f),
                          fw::Vector2(672.0f, 436.0f)}) {
        // The feet are 64 below Position, so with the top at 500 a Y of 428 puts them at 492 and
        // 444 at 508. A distance of 8 is already too far. The last two points have the right
        // height but miss sideways.
        player->Position = p;
        hatch.Update(Time());
        EXPECT_EQ(hatch.Frame, 0) << p.X << "," << p.Y;
    }
    // The feet are at 494, only 6 above the top, and X is within the width.
    player->Position = {641.0f, 430.0f};
    hatch.Update(Time());
    EXPECT_EQ(hatch.Frame, 1);
    EXPECT_TRUE(Heard(cue::CueHatchOpen));
    player->Position = {0.0f, 0.0f};  // it runs on without him
    while (hatch.Frame < SingleFoeSpawner::ReleaseStep) hatch.Update(Time(91));
    // The update that reached the release step counts as the first of eleven.
    std::vector<int> releases;
    for (int update = 1; update <= 80; ++update) {
        // The first pass only looks at the foes, because its update was already made by the loop
        // above.
        if (update > 1) hatch.Update(Time());
        // The foe count is compared with the releases noted so far, so each new foe adds the
        // number of the update that brought it.
        if (static_cast<int>(level->Foes.size()) > static_cast<int>(releases.size())) releases.push_back(update);
    }
    // The run goes on to update 80, well past 66, where a sixth foe would have come at the same
    // pace.
    EXPECT_EQ(releases, (std::vector<int>{11, 22, 33, 44, 55}));
    EXPECT_EQ(hatch.Remaining, 0);
    EXPECT_TRUE(hatch.Alive) << "it stays, inert";
    for (const auto& foe : level->Foes) {
        auto* hopper = dynamic_cast<SwarmHopper*>(foe.get());
        ASSERT_NE(hopper, nullptr);
        EXPECT_EQ(hopper->HopTimer, 0.0f);
        // Each hopper's X falls within 64 units from the hatch's left edge.
        EXPECT_GE(hopper->Position.X, 640.0f);
        EXPECT_LT(hopper->Position.X, 704.0f);
    }
}

TEST_F(FoeSpawnerTest, TransformationFlickersThenLeavesACarrierAndFreesThePlayer) {
    auto made = LevelObjectCatalog::Create(kind::KindTimedFoeSpawner);
    ASSERT_NE(dynamic_cast<TimedFoeSpawner*>(made.get()), nullptr) << "the dialogue action makes it by name";
    TimedFoeSpawner spawner(fw::Vector2(300.0f, 400.0f));
    // The delay varies from one spawner to the next, so only its range can be checked; setting it
    // to 0 makes the rest of the test repeatable.
    EXPECT_GE(spawner.Delay, 0);
    EXPECT_LT(spawner.Delay, 2000);
    spawner.Delay = 0;
    // The lock is set by hand here, so that the spawner's release of it at the end can be seen.
    player->ControlsLocked = true;
    level->Name = levelname::LevelNameAmbushRoom;  // the ambush's strangers turn there
    // Both the room and this story beat are set up so that the finished transformation can move
    // the story on to AmbushFoesStanding.
    story::SetStoryProgressForTests(*progress, StoryBeat::AmbushSprung);
    // 101 ms is enough for one step, and the cue comes with the step from frame 0 to 1.
    spawner.Update(Time(101));
    EXPECT_EQ(spawner.Frame, 1);
    EXPECT_TRUE(Heard(cue::CueTransform));
    int updates = 0;
    while (spawner.Alive && updates++ < 1000) spawner.Update(Time(101));
    EXPECT_EQ(spawner.Frame, TimedFoeSpawner::LastFrame);
    EXPECT_EQ(spawner.Repeats, 0);
    ASSERT_EQ(Count<HoppingGunner>(), 1);
    auto* carrier = dynamic_cast<HoppingGunner*>(level->Foes[0].get());
    // The foe stands 32 right of and 32 below the spawner's position.
    EXPECT_EQ(carrier->Position, fw::Vector2(332.0f, 432.0f));
    EXPECT_EQ(carrier->State, HoppingGunner::Idle);
    // The first attack wait varies too, from 60 up to but not including 120.
    EXPECT_GE(carrier->AttackCooldown, 60);
    EXPECT_LT(carrier->AttackCooldown, 120);
    EXPECT_EQ(carrier->PatrolRange, 64);
    EXPECT_FALSE(player->ControlsLocked);
    EXPECT_EQ(progress->StoryProgress, StoryBeat::AmbushFoesStanding);

    // Made with frame 1 it never sounds; the story value is never lowered.
    ClearCues();
    level->Foes.clear();
    TimedFoeSpawner quiet(fw::Vector2(0.0f, 0.0f));
    quiet.Delay = 0;
    // Starting on frame 1 skips the step that plays the cue.
    quiet.Frame = 1;
    // This beat is already later than the ambush, so the finished spawner must leave it alone.
    story::SetStoryProgressForTests(*progress, StoryBeat::AtTheDeepGuardian);
    for (int i = 0; i < 1000 && quiet.Alive; ++i) quiet.Update(Time(101));
    EXPECT_FALSE(Heard(cue::CueTransform));
    EXPECT_EQ(progress->StoryProgress, StoryBeat::AtTheDeepGuardian);
}

TEST_F(FoeSpawnerTest, TransformationStartedLateReachesItsFirstFrame100MsLater) {
    TimedFoeSpawner early(fw::Vector2(0.0f, 0.0f));
    TimedFoeSpawner late(fw::Vector2(0.0f, 0.0f));
    early.Delay = late.Delay = 0;
    // A timer starting at -100 has to make up 100 ms before it counts like the other.
    late.FrameTimer = -100.0f;
    int earlyAt = 0;
    int lateAt = 0;
    // Both run side by side in 10 ms updates, and only the difference is checked, so the length of
    // the first step does not matter. If neither ever reached frame 1, both times would stay 0 and
    // the check would fail.
    for (int ms = 10; ms <= 400; ms += 10) {
        early.Update(Time(10));
        late.Update(Time(10));
        if (!earlyAt && early.Frame == 1) earlyAt = ms;
        if (!lateAt && late.Frame == 1) lateAt = ms;
    }
    EXPECT_EQ(lateAt - earlyAt, 100);
}

TEST_F(FoeSpawnerTest, WaveHatchOpensCountsAndReleasesOneVentFoe) {
    FoeWaveSpawner hatch(fw::Vector2(1000.0f, 200.0f));
    EXPECT_TRUE(hatch.Dormant());
    player->Position = {2000.0f, 300.0f};  // far off: it waits, but wakes with its cue once
    hatch.Update(Time());
    EXPECT_TRUE(Heard(cue::CueWaveWake));
    EXPECT_TRUE(hatch.Dormant());
    // Now the player is close enough, and the hatch starts to open on the next update.
    player->Position = {1100.0f, 300.0f};
    hatch.Update(Time());
    EXPECT_FLOAT_EQ(hatch.Parameter.Y, 0.005f) << "woken and opening in the same frame";
    // The opening update above counts as the first. At 0.005 each, about 200 updates reach 1, and
    // the tolerance of one allows for rounding in the float sum.
    int frames = 1;
    while (hatch.Parameter.Y < 1.0f && frames < 1000) {
        hatch.Update(Time());
        ++frames;
    }
    EXPECT_NEAR(frames, 200, 1);
    // 200 x 16 = 3200 ms is enough for the whole count and the release, and the hatch then rests
    // on its last number.
    for (int i = 0; i < 200; ++i) hatch.Update(Time(16));
    EXPECT_EQ(hatch.Frame, FoeWaveSpawner::LastCount);
    ASSERT_EQ(level->Foes.size(), 1u) << "exactly one foe";
    auto* ventFoe = dynamic_cast<Sentry*>(level->Foes[0].get());
    ASSERT_NE(ventFoe, nullptr);
    EXPECT_EQ(ventFoe->State, 3);
    EXPECT_EQ(ventFoe->Velocity, fw::Vector2(2.0f, 0.0f));
    // The foe starts 63 right of and 63 below the hatch's position.
    EXPECT_EQ(ventFoe->Position, fw::Vector2(1063.0f, 263.0f));
    EXPECT_TRUE(Heard(cue::CueWaveRelease));
    // Debris from the opening and the release is removed, so the size below counts only the later
    // trickle.
    MainGame::Debris.clear();
    for (int i = 0; i < 63; ++i) hatch.Update(Time(16));  // 1008 ms
    EXPECT_EQ(MainGame::Debris.size(), 1u) << "sand trickles once a second after the count";
    EXPECT_EQ(level->Foes.size(), 1u);
}

TEST_F(FoeSpawnerTest, WaveHatchParallaxOnlyInAWidePlayfield) {
    FoeWaveSpawner hatch(fw::Vector2(1000.0f, 200.0f));
    hatch.ParallaxFactor = {0.5f, 0.25f};
    camera->Position = {1641.0f, 763.0f};
    // 21 wide and 11 high are the largest sizes without a shift. Each axis has its own limit, so
    // at 22 wide X shifts while Y stays at 0.
    level->PlayfieldWidth = 21;
    level->PlayfieldHeight = 11;
    EXPECT_EQ(hatch.Offset(), fw::Vector2(0.0f, 0.0f));
    level->PlayfieldWidth = 22;
    // (1641 - 640) x 0.5 = 500.5, which is cut to 500.
    EXPECT_EQ(hatch.Offset(), fw::Vector2(500.0f, 0.0f));
    level->PlayfieldHeight = 12;  // (763 - 360) x 0.25 = 100.75, made whole
    EXPECT_EQ(hatch.Offset(), fw::Vector2(500.0f, 100.0f));
    // 3e38 x 1001 goes beyond what a float can hold, so the limit of 1048576 has to catch an
    // infinite product as well. The Y shift is not affected.
    hatch.ParallaxFactor.X = 3e38f;  // a factor from the file may be huge: the shift stays within reach
    EXPECT_EQ(hatch.Offset(), fw::Vector2(1048576.0f, 100.0f));
}

TEST_F(FoeSpawnerTest, InTheBossHallAHatchWaitsForTheBossAndItsFoeIsTougher) {
    level->GiveRoomRules<FoeWaveSpawner::Rules>().WaitForTheBoss = true;  // as the swarm hall gives it
    FoeWaveSpawner hatch(fw::Vector2(1000.0f, 200.0f));
    player->Position = {1100.0f, 300.0f};
    // The player stands where a hatch would normally wake, so 50 quiet updates show that the room
    // rule holds it back.
    for (int i = 0; i < 50; ++i) hatch.Update(Time());
    EXPECT_TRUE(hatch.Dormant());
    EXPECT_FALSE(Heard(cue::CueWaveWake));
    hatch.Wake();
    // About 200 updates go to the opening, and the rest leave time for the count and the release.
    for (int i = 0; i < 400; ++i) hatch.Update(Time());
    ASSERT_EQ(level->Foes.size(), 1u);
    EXPECT_EQ(level->Foes[0]->Health, FoeWaveSpawner::BossHallFoeHealth);
}

TEST_F(FoeSpawnerTest, AHatchShownOpenReleasesNothing) {
    FoeWaveSpawner hatch(fw::Vector2(1000.0f, 200.0f));
    // An open hatch is already on its last count, so it never passes the step that releases a foe,
    // even with the player near.
    hatch.ShowOpen();
    player->Position = {1100.0f, 300.0f};
    for (int i = 0; i < 300; ++i) hatch.Update(Time());
    EXPECT_TRUE(level->Foes.empty());
    EXPECT_EQ(hatch.Frame, FoeWaveSpawner::LastCount);
}

// ---- Boss encounter ------------------------------------------------------------------------------

class BossEncounterTest : public FoeSpawnerTest {
protected:
    void SetUp() override {
        FoeSpawnerTest::SetUp();
        // The encounter hands its boss to the HUD, so one has to exist before any update runs.
        MainGame::HudInstance = std::make_shared<Hud>();
    }
    void TearDown() override {
        // The HUD is static as well; it is dropped here so that the next test does not find this
        // one's boss in it.
        MainGame::HudInstance.reset();
        FoeSpawnerTest::TearDown();
    }
};

TEST_F(BossEncounterTest, TheBossComesOnceOnTheHundredAndFortiethUpdate) {
    // At the shaft's foot, the gate's talk having sent the player down: the encounter's step of the story.
    level->Name = levelname::LevelNameEncounterRoom;
    story::SetStoryProgressForTests(*progress, StoryBeat::SentDownTheShaft);
    BossEncounter encounter(fw::Vector2(-200.0f, 0.0f));
    // 0 means not seen yet, which works because updates are numbered from 1.
    int bossAt = 0;
    std::vector<int> backdropSteps;
    for (int update = 1; update <= 200; ++update) {
        const int before = encounter.BackdropRows[0];
        encounter.Update(Time());
        int step = before - encounter.BackdropRows[0];
        // The rows count downwards and wrap by 1536, which makes the difference negative. From 5,
        // a step of 11 lands on 1530: 5 - 1530 = -1525, and adding 1536 gives 11 again.
        if (step < 0) step += 1536;
        backdropSteps.push_back(step);
        if (!bossAt && !level->Foes.empty()) bossAt = update;
    }
    EXPECT_EQ(bossAt, 140);
    ASSERT_EQ(Count<HiveMother>(), 1) << "made exactly once";
    auto* boss = dynamic_cast<HiveMother*>(level->Foes[0].get());
    EXPECT_EQ(boss->CurrentAction, HiveMother::Land);
    EXPECT_EQ(boss->ActionIndex, 0) << "made with its table running";
    EXPECT_EQ(boss->Frame, 3);
    // The boss appears 500 to the right of the encounter's own X of -200.
    EXPECT_EQ(boss->Position, fw::Vector2(300.0f, 0.0f));
    // The HUD must refer to the very foe held by the level, not to one like it.
    EXPECT_EQ(MainGame::HudInstance->Boss, level->Foes[0]);
    EXPECT_EQ(progress->StoryProgress, StoryBeat::HiveQueenArrived);
    EXPECT_EQ(backdropSteps.front(), 11);
    EXPECT_EQ(backdropSteps.back(), 4) << "after the boss the backdrop creeps at 4, not 5";
    // The walls rise 8 a frame, each wrapping below -192 by five spacings.
    for (int y : encounter.WallRows) {
        EXPECT_GE(y, -192);
        // Five spacings of 192 make 960, so a row that wraps lands below 768.
        EXPECT_LT(y, 960 - 192);
    }
}

TEST_F(BossEncounterTest, TheFoeStreamRunsEveryEightHundredFramesUntilTheDefeat) {
    BossEncounter encounter(fw::Vector2(-200.0f, 0.0f));
    encounter.BackdropSpeed = 4.0f;  // the boss is already in
    // A timer of 1 starts the stream. It goes up by one each frame, so the first foe comes at
    // frame 799, when 1 + 799 = 800, and the next ones 800 frames apart.
    encounter.FoeTimer = 1;
    std::vector<int> at;
    for (int frame = 1; frame <= 2400; ++frame) {
        const size_t before = level->Foes.size();
        encounter.Update(Time());
        if (level->Foes.size() > before) at.push_back(frame);
    }
    EXPECT_EQ(at, (std::vector<int>{799, 1599, 2399}));
    for (const auto& foe : level->Foes) {
        EXPECT_NE(dynamic_cast<DropPod*>(foe.get()), nullptr);
        EXPECT_EQ(foe->Health, BossEncounter::FoeHealth);
        // The drop point varies over 600 units, starting 500 to the right of the encounter.
        EXPECT_GE(foe->Position.X, 300.0f);
        EXPECT_LT(foe->Position.X, 900.0f);
    }
    encounter.FoeTimer = -1;  // the boss's defeat
    // 1000 frames are longer than one interval, so a stream still running would have added a
    // fourth foe.
    for (int frame = 0; frame < 1000; ++frame) encounter.Update(Time());
    EXPECT_EQ(level->Foes.size(), 3u);
}

TEST_F(BossEncounterTest, TheExitIsAskedOnceAfterFiveSeconds) {
    BossEncounter encounter(fw::Vector2(-200.0f, 0.0f));
    encounter.BackdropSpeed = 4.0f;
    // Any value above 0 runs the exit clock. With 16 ms a frame, 1 + 312 x 16 = 4993 is still
    // short of 5000, and the 313th update reaches 5009.
    encounter.ExitTimer = 1;
    for (int i = 0; i < 312; ++i) encounter.Update(Time());  // 4993 ms
    EXPECT_FALSE(MainGame::SwitchPending.load());
    encounter.Update(Time());
    EXPECT_TRUE(MainGame::SwitchPending.load());
    EXPECT_EQ(MainGame::NextLevelName, levelname::LevelNameDescentRoom);
    EXPECT_EQ(MainGame::NextEntryId.load(), BossEncounter::ExitEntryId);
    // The name is overwritten as a marker: a second request would put the room's name back.
    MainGame::NextLevelName = "elsewhere";
    encounter.Update(Time());
    EXPECT_EQ(MainGame::NextLevelName, "elsewhere") << "asked once while the change is pending";
    // These values are static, so the pending switch is undone to keep it from reaching the next
    // test.
    MainGame::SwitchPending = false;
    MainGame::NextLevelName.clear();
    MainGame::NextEntryId = 0;
}

TEST_F(BossEncounterTest, ItIsDrawnWhereverTheCameraLooks) {
    // The encounter sits at X = -200, outside the view, so it has to ask for drawing itself.
    const BossEncounter encounter(fw::Vector2(-200.0f, 0.0f));
    EXPECT_TRUE(encounter.DrawnOffView());
}

}  // namespace
}  // namespace game
