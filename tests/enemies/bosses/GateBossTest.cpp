// The gate boss in a small arena (floor at row 9, walls in columns 12 and 27, its two gates) and its
// earlier non-fighting appearance: the actions' timings and what each spawns, the gates, the fight
// start and the walk off the level.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "../EnemyTestSupport.h"
#include "BossForesightSupport.h"
#include "combat/AimedRay.h"
#include "combat/GateBossMissile.h"
#include "combat/TripleShotSide.h"
#include "dialogue/DialogueBox.h"
#include "enemies/bosses/GateBoss.h"
#include "enemies/bosses/GateBossB.h"
#include "level/CollisionValues.h"
#include "names/StoryBeat.h"
#include "objects/structures/ArenaGate.h"
#include "objects/structures/Shutter.h"
#include "player/GateBossBomb.h"
#include "progress/ProgressRecord.h"
#include "progress/StorySteps.h"
#include "progress/StoryTriggers.h"
#include "shell/MainGame.h"
#include "ui/Hud.h"

namespace game::test {
namespace {

// Runs the gate boss and its earlier walk-on form frame by frame and checks positions, timings and
// what each action spawns. The shot counter sorts the shared projectile list by type, so a test
// that counts twice empties that list in between. GateBossTest builds a walled arena with two
// gates and runs single table entries through RunEntry, or steps Update itself and compares the
// outcome with what Ahead foretold. GateBossBTest has its own smaller setup with locked controls,
// because there the question is whether leaving or dying gives them back.
template <class T>
size_t ShotsOfTheBoss(const std::vector<std::shared_ptr<Projectile>>& list) {
    size_t n = 0;
    for (const auto& p : list)
        if (dynamic_cast<T*>(p.get())) ++n;
    return n;
}

// The walls leave x 832 to 1728 free between them, which the walk tests rely on. The gates are
// held by the boss and by the level alike, so a gate the boss moves is the same object the level
// holds, and the defeat test counts both among the level's objects.
class GateBossTest : public FoeTest {
protected:
    void SetUp() override {
        FoeTest::SetUp();
        for (int c = 0; c < Columns; ++c) Cell(9, c, collision::Solid);
        for (int r = 0; r < 9; ++r) {
            Cell(r, 12, collision::Solid);
            Cell(r, 27, collision::Solid);
        }
        MainGame::HudInstance = std::make_shared<Hud>();
        MainGame::ProgressRecordInstance = std::make_shared<ProgressRecord>();
        AtTheStepTo(StoryBeat::GateBossFightStarted);
        boss = std::make_shared<GateBoss>(fw::Vector2(932.0f, 524.0f));
        boss->LeftGate = std::make_shared<ArenaGate>(fw::Vector2(840.0f, 576.0f));
        boss->RightGate = std::make_shared<ArenaGate>(fw::Vector2(1544.0f, 576.0f));
        level->Objects = {boss->LeftGate, boss->RightGate};
        level->Foes = {boss};
        player->Position = {1300.0f, 512.0f};
    }
    // Returns the number of frames the entry took, which the volley and walk tests check.
    int RunEntry(int action, int cap = 3000) { return RunBossEntry(*boss, action, cap); }
    std::shared_ptr<GateBoss> boss;
};

TEST_F(GateBossTest, WaitsHoldingUntilTheDialogueStartsTheFightAtEntryOne) {
    for (int i = 0; i < 30; ++i) boss->Update(Time());
    EXPECT_EQ(boss->CurrentAction, GateBoss::Hold);
    auto shot = AddShot(boss->Position, 5);
    // Until the dialogue has started the fight a hit takes nothing off: health stays at the full
    // 750.
    boss->TakeHit(*shot);
    EXPECT_EQ(boss->Health, 750);

    DialogueBox box;
    box.PerformAction(story::trigger::GateBossFightLine);
    EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, StoryBeat::GateBossFightStarted);
    EXPECT_TRUE(MainGame::HudInstance->BossBarVisible);
    EXPECT_EQ(MainGame::HudInstance->Boss, boss);
    EXPECT_EQ(MainGame::HudInstance->BossMaxHealth, 750.0f);
    boss->Update(Time());
    // The first update of the fight goes straight to entry 1; entry 0 of the table is passed over.
    EXPECT_EQ(boss->ActionIndex, 1);
    EXPECT_EQ(boss->CurrentAction, boss->Actions[1]);
}

TEST_F(GateBossTest, BeamFiresThreeCyclesOrFourWhenLow) {
    struct Case {
        int Health;
        size_t Shots;
    };
    // Each cycle fires 37 shots, so 111 at full health and 148 when low. 280 is already low for
    // the beam, though it is still above the walk's own low share of 234.
    for (const Case c : {Case{750, 3 * 37}, Case{280, 4 * 37}}) {
        MainGame::Projectiles.clear();
        boss->Health = c.Health;
        boss->Position = {932.0f, 524.0f};
        RunEntry(GateBoss::Beam);
        EXPECT_EQ(ShotsOfTheBoss<AimedRay>(MainGame::Projectiles), c.Shots) << c.Health;
        EXPECT_EQ(boss->BeamTimer, -100.0f);
        ASSERT_FALSE(MainGame::Projectiles.empty());
        // The beam shots leave the boss's centre.
        EXPECT_EQ(MainGame::Projectiles.front()->Position, boss->Position);
    }
}

TEST_F(GateBossTest, FirstVolleyIsTheLargeOneLaterVolleysAreSmall) {
    const int frames = RunEntry(GateBoss::Missiles, 4000);
    // Missiles hand over to two idle loops, which end the entry.
    const size_t first = ShotsOfTheBoss<GateBossMissile>(MainGame::Projectiles);
    EXPECT_GE(first, 9u);
    // The size is drawn anew for each volley, so only its range can be checked: 9 to 14 for the
    // first, 6 to 8 later.
    EXPECT_LE(first, 14u);
    // The first leaves 4 frames into the volley, then one every 50 frames.
    EXPECT_GT(frames, 4 + 50 * static_cast<int>(first - 1));
    // The same boss goes on, since the small size depends on a volley having gone before; only the
    // list is emptied so that the second count starts at zero.
    MainGame::Projectiles.clear();
    boss->BeamHeat = 250;
    RunEntry(GateBoss::Missiles, 4000);
    const size_t later = ShotsOfTheBoss<GateBossMissile>(MainGame::Projectiles);
    EXPECT_GE(later, 6u);
    EXPECT_LE(later, 8u);
}

TEST_F(GateBossTest, ThrowEntryLobsFourBombsInItsOrder) {
    boss->Facing = -1;
    RunEntry(GateBoss::FirstThrow);
    // The loop below indexes four bombs, so a shorter list has to stop the test here.
    ASSERT_EQ(MainGame::ThrownObjects.size(), 4u);
    // The boss stands below y 300, so each throw leaves 4 faster upward.
    const fw::Vector2 expected[] = {{-15.0f, -14.0f}, {-11.0f, -14.0f}, {-13.0f, -11.0f}, {-9.0f, -12.0f}};
    for (size_t i = 0; i < 4; ++i) {
        ASSERT_NE(dynamic_cast<GateBossBomb*>(MainGame::ThrownObjects[i].get()), nullptr);
        EXPECT_EQ(MainGame::ThrownObjects[i]->Velocity, expected[i]) << i;
    }
    // The four bombs come from two passes, and the entry ends with the flag cleared again.
    EXPECT_FALSE(boss->SecondPass);
}

// It foresees its body and its bombs: from a walk to the wall through both throw passes, each frame's
// centre and each bomb's frame, place and speed are what it then does.
TEST_F(GateBossTest, ItForeseesItsWalkAndItsThrowsAsItMakesThem) {
    constexpr int FramesRun = 320;  // the walk to the wall and the four throws
    boss->Actions = {GateBoss::Walk, GateBoss::FirstThrow, GateBoss::Missiles};
    boss->ActionIndex = 0;
    // The walk is set as already under way, with no ActionDone to step the table on, so the
    // forecast and the real run begin inside the same entry.
    boss->CurrentAction = GateBoss::Walk;
    boss->Facing = 1;
    // Asked once before any update: Frames[0] is the present, and Frames[t] is the state after t
    // updates.
    const GateBoss::Outlook ahead = boss->Ahead(FramesRun);
    std::vector<GateBoss::ComingThrow> thrown;
    for (int t = 1; t <= FramesRun; ++t) {
        const size_t before = MainGame::ThrownObjects.size();
        boss->Update(Time());
        // Only the newest bomb is noted, so two in one frame would be recorded as one and the
        // count of four below would fail. It is read before anything moves it, which makes its
        // position the point of the throw.
        if (MainGame::ThrownObjects.size() > before) {
            const auto& bomb = *MainGame::ThrownObjects.back();
            thrown.push_back({t, bomb.Position, bomb.Velocity});
        }
        ASSERT_NEAR(boss->Position.X, ahead.Frames[static_cast<size_t>(t)].Centre.X, 0.01f) << t;
        ASSERT_NEAR(boss->Position.Y, ahead.Frames[static_cast<size_t>(t)].Centre.Y, 0.01f) << t;
    }
    ASSERT_EQ(thrown.size(), 4u);
    // Both counts are settled before the loop, which reads the two lists by the same index.
    ASSERT_EQ(ahead.Throws.size(), thrown.size());
    for (size_t i = 0; i < thrown.size(); ++i) {
        EXPECT_EQ(ahead.Throws[i].Frame, thrown[i].Frame) << i;
        EXPECT_EQ(ahead.Throws[i].From, thrown[i].From) << i;
        EXPECT_EQ(ahead.Throws[i].Velocity, thrown[i].Velocity) << i;
    }
}

// What it foresees at every frame of its table (all but the volley, whose size it draws as it
// starts), at full health and below its low shares, is what it does in the frames after: its body,
// action and facing, each bomb, each aim (the frame, and the aim it takes at the player from the
// foreseen point) and each frame its beam fires.
TEST_F(GateBossTest, WhatItForeseesAtEveryFrameOfItsTableIsWhatItThenDoes) {
    constexpr int Horizon = 80;
    constexpr int FramesRun = 1400;  // the table once round and into the beam again
    // What one real update did. The flags are worked out from lists that grew during that update,
    // so each says that something happened in the frame, not how often.
    struct Seen {
        GateBoss::Moment At;
        bool Aimed = false, Fired = false, Threw = false;
        float Angle = 0.0f;
        fw::Vector2 From, Velocity;
    };
    for (const int health : {GateBoss::DefaultHealth, 200}) {
        SCOPED_TRACE(health);
        // The framework has already run SetUp once for this test; calling it again gives each
        // health a new level, player and boss, so nothing carries over from the first round of
        // 1400 frames.
        SetUp();
        MainGame::Projectiles.clear();
        MainGame::ThrownObjects.clear();
        boss->Health = health;
        boss->Actions = {GateBoss::Beam, GateBoss::Idle, GateBoss::Walk,    GateBoss::FirstThrow,
                         GateBoss::Walk, GateBoss::Rise, GateBoss::Descend, GateBoss::Taunt};
        // The last index with ActionDone true makes the first update wrap round to entry 0, the
        // beam.
        boss->ActionIndex = static_cast<int>(boss->Actions.size()) - 1;
        boss->ActionDone = true;
        std::vector<GateBoss::Outlook> foreseen;
        // One blank element fills index 0, so seen[t] is the state after t updates. The forecast
        // foreseen[k] is made after k updates, and its frame t therefore belongs to seen[k + t]:
        // forecast 10 at frame 5 is checked against seen[15].
        std::vector<Seen> seen(1);
        for (int t = 1; t <= FramesRun; ++t) {
            // The snapshot is taken before Ahead and compared straight after it: looking ahead
            // must leave the world as it was, or the forecasts would alter the run they are
            // checked against.
            const WorldBefore before;
            foreseen.push_back(boss->Ahead(Horizon));
            ASSERT_TRUE(before.Untouched()) << t;
            const size_t objects = level->Objects.size(), shots = MainGame::Projectiles.size();
            const size_t thrown = MainGame::ThrownObjects.size();
            boss->Update(Time());
            Seen s;
            s.At = {boss->Position, boss->CurrentAction, boss->Facing};
            s.Aimed = level->Objects.size() > objects;  // an aim marks its target
            s.Fired = MainGame::Projectiles.size() > shots;
            s.Angle = boss->BeamAngle;
            if (MainGame::ThrownObjects.size() > thrown) {
                s.Threw = true;
                s.From = MainGame::ThrownObjects.back()->Position;
                s.Velocity = MainGame::ThrownObjects.back()->Velocity;
            }
            seen.push_back(s);
        }
        // Takes a pointer to one of the flags, so one lambda can count aims, shots or throws.
        const auto count = [&seen](bool Seen::*what) {
            return std::count_if(seen.begin(), seen.end(), [what](const Seen& s) { return s.*what; });
        };
        // One aim opens each beam cycle, four when low and three otherwise. It is a lower bound
        // because the table comes round to the beam again before the run ends.
        EXPECT_GE(count(&Seen::Aimed), health < 300 ? 4 : 3);  // the first attack's aims at least
        // An exact count, as the run ends before the table reaches its throw entry a second time.
        EXPECT_EQ(count(&Seen::Threw), 4);
        // The player never moves during the run, so one target serves every forecast.
        const fw::Vector2 target = player->Position + fw::Vector2(playertuning::BodyHalf, playertuning::BodyHalf);
        for (int k = 0; k < FramesRun; ++k) {
            const GateBoss::Outlook& o = foreseen[static_cast<size_t>(k)];
            // The firing frames start from BeamFires, those not tied to a coming aim, and then
            // gain every frame from FireFrom to FireTo of each aim, both ends included.
            std::vector<int> aims, fires(o.BeamFires), throws;
            for (const GateBoss::ComingAim& aim : o.Aims) {
                aims.push_back(aim.Frame);
                for (int t = aim.FireFrom; t <= aim.FireTo; ++t) fires.push_back(t);
                // The frame is already in the list; only the comparison is skipped, because seen
                // ends at index 1400. An aim 20 frames after k = 1390 would fall at 1410.
                if (k + aim.Frame > FramesRun) continue;
                const Seen& s = seen[static_cast<size_t>(k + aim.Frame)];
                // The arguments are x first, then upward distance, so the angle is 0 straight up
                // and grows towards the right; a target level with the boss on its right gives a
                // quarter turn.
                EXPECT_NEAR(s.Angle, std::atan2(target.X - aim.From.X, aim.From.Y - target.Y), 1e-5f) << k;
            }
            // The frames were gathered from separate sources, while firesSeen is built in rising
            // order, so they must be sorted before the two can be compared.
            std::sort(fires.begin(), fires.end());
            for (const GateBoss::ComingThrow& th : o.Throws) {
                throws.push_back(th.Frame);
                if (k + th.Frame > FramesRun) continue;
                const Seen& s = seen[static_cast<size_t>(k + th.Frame)];
                EXPECT_EQ(th.From, s.From) << k;
                EXPECT_EQ(th.Velocity, s.Velocity) << k;
            }
            std::vector<int> aimsSeen, firesSeen, throwsSeen;
            for (int t = 1; t <= Horizon && k + t <= FramesRun; ++t) {
                const Seen& s = seen[static_cast<size_t>(k + t)];
                const GateBoss::Moment& m = o.Frames[static_cast<size_t>(t)];
                ASSERT_NEAR(m.Centre.X, s.At.Centre.X, 0.01f) << k << "+" << t;
                ASSERT_NEAR(m.Centre.Y, s.At.Centre.Y, 0.01f) << k << "+" << t;
                ASSERT_EQ(m.Action, s.At.Action) << k << "+" << t;
                ASSERT_EQ(m.Facing, s.At.Facing) << k << "+" << t;
                if (s.Aimed) aimsSeen.push_back(t);
                if (s.Fired) firesSeen.push_back(t);
                if (s.Threw) throwsSeen.push_back(t);
            }
            // Near the end fewer than 80 real frames follow, and the seen lists would be cut short
            // while the forecast's are not. Bodies are still compared up to the last frame; the
            // event lists only up to k = 1320.
            if (k + Horizon > FramesRun) continue;
            // Comparing whole lists catches an event that was foreseen but never came as well as
            // one that came unforeseen.
            ASSERT_EQ(aims, aimsSeen) << k;
            ASSERT_EQ(fires, firesSeen) << k;
            ASSERT_EQ(throws, throwsSeen) << k;
        }
    }
}

// Waiting for its fight, it foresees itself holding where it stands.
TEST_F(GateBossTest, WaitingItForeseesItselfHolding) {
    const GateBoss::Outlook o = boss->Ahead(30);
    // The present and the 30 frames after it.
    ASSERT_EQ(o.Frames.size(), 31u);
    for (const GateBoss::Moment& m : o.Frames) EXPECT_EQ(m.Centre, boss->Position);
    EXPECT_TRUE(o.Throws.empty());
    EXPECT_TRUE(o.Aims.empty());
}

TEST_F(GateBossTest, WalkTurnsAtTheWallAndAWallAheadEndsItAtOnce) {
    boss->Facing = 1;
    RunEntry(GateBoss::Walk);
    EXPECT_EQ(boss->Facing, -1);
    EXPECT_GT(boss->Position.X, 1500.0f);
    // The right wall begins at 27 * 64 = 1728; the boss has to turn more than 48 short of it.
    EXPECT_LT(boss->Position.X, 27 * 64.0f - 48.0f);
    // Now 115 ahead is still in the wall column's reach: turn back at the first step frame.
    boss->Position.X = 12 * 64.0f + 64.0f + 115.0f - 10.0f;
    // At x 937 facing left, the point 115 ahead is 822, inside column 12, which covers 768 to 832.
    boss->Facing = -1;
    const int frames = RunEntry(GateBoss::Walk);
    // Three frames make 48 ms, not yet past 50; the fourth makes 64.
    EXPECT_EQ(frames, 4);  // the first step comes on the fourth frame (more than 50 ms)
    EXPECT_EQ(boss->Facing, 1);
}

TEST_F(GateBossTest, WalkIsEightAFrameAndTenOnceItsHealthIsBelowItsLowShare) {
    const int max = boss->MaxHealth;
    // 0.3125 * 750 is 234.375, cut to 234, so the cases on either side of the limit are 235 and
    // 233.
    const int share = static_cast<int>(0.3125 * max);  // the low share of its full health
    const struct {
        int Health;
        float Speed;
    } cases[] = {{max, 8.0f}, {share + 1, 8.0f}, {share - 1, 10.0f}, {1, 10.0f}};
    for (const auto& c : cases) {
        // Back to the open middle each time, far from the wall at 1728, so no turn can change the
        // sign of the speed.
        boss->Position.X = 1000.0f;
        boss->Facing = 1;
        boss->Health = c.Health;
        boss->Actions = {GateBoss::Walk};
        boss->ActionIndex = 0;
        boss->ActionDone = true;
        boss->Update(Time());
        boss->Update(Time());
        EXPECT_EQ(boss->Velocity.X, c.Speed) << c.Health;
    }
}

TEST_F(GateBossTest, WallTestOutsideTheGridCountsAsWall) {
    // Facing left from x 20, the point 115 ahead is -95, left of the first column. It has to count
    // as wall, or the boss would walk on out of the level.
    boss->Position.X = 20.0f;
    boss->Facing = -1;
    RunEntry(GateBoss::Walk);
    EXPECT_EQ(boss->Facing, 1);
}

TEST_F(GateBossTest, RiseLiftsTheGateBehindDescentLandsAndSnapsBothDyingLowersThem) {
    boss->Facing = 1;  // the left gate is behind
    RunEntry(GateBoss::Rise);
    EXPECT_LE(boss->Position.Y, 260.0f);
    // The gate rises by exactly as much as the boss. The expected height is worked out from where
    // the boss really stopped, since it may end a little above 260; a rise to 260 itself would put
    // the gate at 312.
    EXPECT_EQ(boss->LeftGate->Position.Y, 576.0f - (524.0f - boss->Position.Y));
    EXPECT_EQ(boss->RightGate->Position.Y, 576.0f);
    // Moved by hand, because the rise leaves this gate alone; without it the check below could not
    // tell whether the descent resets both gates or just the raised one.
    boss->RightGate->Position.Y = 500.0f;
    RunEntry(GateBoss::Descend);
    EXPECT_EQ(boss->Position.Y, 524.0f);
    EXPECT_EQ(boss->LeftGate->Position.Y, 576.0f);
    EXPECT_EQ(boss->RightGate->Position.Y, 576.0f);

    boss->LeftGate->Position.Y = 560.0f;
    boss->Health = 0;
    boss->Die();
    for (int i = 0; i < 3; ++i) boss->Update(Time());
    // A dying boss lowers the gate by 4 a frame: 560 + 3 * 4 = 572, the fourth frame reaches 576,
    // and the fifth must not push it further.
    EXPECT_EQ(boss->LeftGate->Position.Y, 572.0f);
    boss->Update(Time());
    EXPECT_EQ(boss->LeftGate->Position.Y, 576.0f);
    boss->Update(Time());
    EXPECT_EQ(boss->LeftGate->Position.Y, 576.0f);
}

TEST_F(GateBossTest, DefeatSetsTheStoryThrowsTheRewardAndTenPieces) {
    boss->ActionIndex = 0;
    boss->Health = 0;
    // No call to Die here: Update itself finds the health at zero and starts the dying, which then
    // takes many frames.
    for (int i = 0; i < 200 && boss->Alive; ++i) boss->Update(Time());
    EXPECT_FALSE(boss->Alive);
    EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, StoryBeat::GateBossDefeated);
    EXPECT_EQ(MainGame::Debris.size(), 10u);
    EXPECT_EQ(level->Objects.size(), 3u);  // the gates and the reward
}

class GateBossBTest : public FoeTest {
protected:
    void SetUp() override {
        FoeTest::SetUp();
        MainGame::ProgressRecordInstance = std::make_shared<ProgressRecord>();
        AtTheStepTo(StoryBeat::SentinelWalkedAway);
        // This call comes last and so decides the progress the tests start from, the value the
        // death test expects to find unchanged.
        story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, StoryBeat::AtTheSentinelGate);
        level->PlayfieldColumn = 0;
        level->PlayfieldWidth = 20;  // right edge at x 1280
        boss = std::make_shared<GateBossB>(fw::Vector2(628.0f, 464.0f));
        level->Foes = {boss};
        // Locked beforehand, so a test can tell whether the boss's exit released the controls.
        player->ControlsLocked = true;
    }
    std::shared_ptr<GateBossB> boss;
};

TEST_F(GateBossBTest, StandsUntilSentAwayThenWalksOffTheRightEdgeAndGivesTheControlsBack) {
    for (int i = 0; i < 100; ++i) boss->Update(Time());
    EXPECT_EQ(boss->CurrentAction, GateBossB::Stand);
    EXPECT_EQ(boss->ActionIndex, 0);
    EXPECT_EQ(boss->Position.X, 628.0f);
    EXPECT_FALSE(boss->RunsOffView());
    EXPECT_TRUE(player->ControlsLocked);

    DialogueBox box;
    box.PerformAction(story::trigger::SentinelWalksOffLine);
    EXPECT_EQ(boss->CurrentAction, GateBossB::WalkAway);
    // Walking away it leaves the view; the foe loop keeps it running so the scene cannot stall.
    EXPECT_TRUE(boss->RunsOffView());
    int frames = 0;
    // The cap ends the loop if the boss never gets past the edge, and the check on Alive then
    // fails.
    while (boss->Alive && frames < 200) {
        boss->Update(Time());
        ++frames;
    }
    EXPECT_FALSE(boss->Alive);
    // 628 + 8 n - 128 > 1280 first at n = 98.
    EXPECT_EQ(frames, 98);
    EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, StoryBeat::SentinelWalkedAway);
    EXPECT_FALSE(player->ControlsLocked);
    EXPECT_EQ(player->ActivityTimer, 250);
}

TEST_F(GateBossBTest, AnyShotTakesItsOwnDamageAndDeathLeavesControlsAndStory) {
    auto heavy = std::make_shared<TripleShotSide>(boss->Position, fw::Vector2(8.0f, 0.0f));
    heavy->Damage = 1;
    boss->TakeHit(*heavy);
    // One point off a full 1000: this form has no armour, and the shot's type changes nothing.
    EXPECT_EQ(boss->Health, 999);
    EXPECT_FLOAT_EQ(boss->HitFlash, 100.0f);

    auto shutter = std::make_shared<Shutter>(fw::Vector2(1400.0f, 300.0f));
    auto nearShutter = std::make_shared<Shutter>(fw::Vector2(600.0f, 300.0f));
    // The near shutter comes first in the list, so turning simply the first one found would fail
    // the checks below.
    level->Objects = {nearShutter, shutter};
    boss->Health = 0;
    boss->Update(Time());
    EXPECT_FALSE(boss->Alive);
    // Unlike the fighting boss it has no drawn-out dying: a single update at zero health removes
    // it and throws its pieces.
    EXPECT_EQ(boss->Dying, 0);
    EXPECT_EQ(shutter->Side, -Shutter::OpenRight);
    EXPECT_EQ(nearShutter->Side, Shutter::OpenRight);
    EXPECT_EQ(MainGame::Debris.size(), 10u);
    // Only walking off releases the controls and moves the story on; a death leaves both as SetUp
    // made them.
    EXPECT_TRUE(player->ControlsLocked);
    EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, StoryBeat::AtTheSentinelGate);
}

}  // namespace
}  // namespace game::test
