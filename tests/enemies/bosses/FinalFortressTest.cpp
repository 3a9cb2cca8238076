// The final boss: its descent and fight start, the hit rules, the sequencer's skips and arena shift,
// each action's length and what it fires, the pods' channel rules, the defeat and the ending.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "combat/AimedRay.h"
#include "combat/BossOrb.h"
#include "combat/DroppedShot.h"
#include "combat/FusedShell.h"
#include "combat/LargeBossOrb.h"
#include "combat/LongBossMissile.h"
#include "combat/TripleShotSide.h"
#include "dialogue/DialogueBox.h"
#include "dialogue/DialogueBoxAlt.h"
#include "dialogue/TimedTableSpawner.h"
#include "enemies/EnemyTestSupport.h"
#include "enemies/bosses/BossForesightSupport.h"
#include "enemies/bosses/FinalFortress.h"
#include "enemies/contact/DartingHornet.h"
#include "enemies/contact/SwarmHopper.h"
#include "fw/Cue.h"
#include "fw/SpriteBatch.h"
#include "level/DecorSprite.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/LevelNames.h"
#include "names/StoryBeat.h"
#include "objects/features/OneShotEffect.h"
#include "objects/features/SlidingMechanism.h"
#include "objects/structures/PillarPlatform.h"
#include "progress/ClearRecords.h"
#include "progress/ProgressRecord.h"

namespace game::test {
namespace {

// One simulated frame in milliseconds. Lengths in these tests are whole multiples of it, so an
// expected 2048 ms means 128 calls of Update; change it and every frame count and millisecond
// figure below has to be worked out again.
constexpr int FrameMs = 16;

// Counts the entries of the global projectile list that are a T or derive from it, without looking
// at Alive, so a spent shot still counts while it stays in the list. Since Step updates nothing
// but the boss, shots don't fly off or expire, and the number works as a running total of what the
// boss has fired.
template <class T>
int CountShots() {
    int n = 0;
    for (const auto& shot : MainGame::Projectiles)
        if (dynamic_cast<T*>(shot.get())) ++n;
    return n;
}

class FinalFortressTest : public FoeTest {
protected:
    // Each test gets new dialogue boxes, clear records and progress record, which is what lets the
    // tests expect exact sizes such as one line or one record. The boss is pushed last and starts
    // far above the screen at Y -1280; the minion test relies on it being the first entry of Foes.
    void SetUp() override {
        FoeTest::SetUp();
        level->Name = levelname::LevelNameFinalBossRoom;
        MainGame::ProgressRecordInstance = std::make_shared<ProgressRecord>();
        AtTheStepTo(StoryBeat::StoryEnded);
        MainGame::DialogueBoxInstance = std::make_shared<DialogueBox>();
        MainGame::DialogueBoxAltInstance = std::make_shared<DialogueBoxAlt>();
        MainGame::ClearRecordsInstance = std::make_shared<ClearRecords>();
        MainGame::CameraInstance->Position = {640.0f, 400.0f};
        player->Position = {608.0f, 832.0f};
        boss = std::make_shared<FinalFortress>(fw::Vector2(640.0f, -1280.0f));
        level->Foes.push_back(boss);
    }
    // Updates the boss and nothing else: shots, minions, level objects and the player stay exactly
    // as the boss left them. Tests can therefore read a spawned object's starting position and
    // velocity many frames after it appeared.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) boss->Update(Time(FrameMs));
    }
    // The fight started as its dialogue action starts it, with the boss at its arrival height.
    void StartFight() {
        boss->Position = {640.0f, FinalFortress::ArrivalY};
        // With the target on the boss's own position, the steering has no distance left to cover
        // when the fight begins.
        boss->Target = boss->Position;
        // Index 0 together with a raised ActionDone makes the next Step advance to entry 1, so
        // entry 0 is not what a fight opens with. Nothing is taken until that Step, which leaves a
        // test time to change the table or the boss first.
        boss->ActionIndex = 0;
        boss->ActionDone = true;
    }
    // A table whose second entry (the first the fight takes) is the action; hovering elsewhere.
    void FightWith(int action) {
        // The hovers around the tested entry fire nothing of their own, so shots counted in a test
        // come from its action or from channels the test started by hand.
        boss->Actions.assign(FinalFortress::TableLength, static_cast<int>(FinalFortressAction::Hover));
        boss->Actions[1] = action;
        StartFight();
    }
    // Frames until the running action raises its end (bounded).
    int RunToActionEnd(int limit = 3000) {
        // StartFight leaves ActionDone raised, so this Step has to come before the loop, which
        // would otherwise end at once with nothing run. The frame that takes the entry is counted
        // too: a hover returns 128, or 2048 ms. An action that never ends returns the limit, 3000
        // frames or 48000 ms, which matches no expected length.
        Step();  // takes the entry
        int frames = 1;
        while (!boss->ActionDone && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }
    // A channel's Frame is -1 while it rests and 0 or more while its sheet plays. Launcher, beam
    // channel and gun are checked for each pod; BeamCountdown, the time left to a beam already set
    // up, is not.
    bool PodsIdle() const {
        for (int k = 0; k < FinalFortress::Pods; ++k)
            if (boss->Launcher[k].Frame >= 0 || boss->BeamChannel[k].Frame >= 0 || boss->Gun[k].Frame >= 0)
                return false;
        return true;
    }
    // Counts the one-shot effects among the level's objects, which the beam tests read as one mark
    // for each aimed beam. A test that runs several actions must clear Objects between them or the
    // marks add up.
    int Marks() const {
        int n = 0;
        for (const auto& o : level->Objects)
            if (dynamic_cast<OneShotEffect*>(o.get())) ++n;
        return n;
    }
    std::shared_ptr<FinalFortress> boss;
};

TEST_F(FinalFortressTest, DescendsFor155FramesRunsItsDialogueOnceAndHovers) {
    int frames = 0;
    // The bound of 1000 frames keeps a boss that never arrives from hanging the suite; the count
    // of 155 then fails instead.
    while (boss->Position.Y < FinalFortress::ArrivalY && frames < 1000) {
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, 155);
    EXPECT_EQ(boss->Position.Y, FinalFortress::ArrivalY);
    ASSERT_EQ(MainGame::DialogueBoxInstance->Lines.size(), 1u);
    EXPECT_EQ(MainGame::DialogueBoxInstance->Lines[0].Action, 25);
    EXPECT_EQ(player->ActivityTimer, 250);
    EXPECT_EQ(player->Facing, 1);
    // Nothing here closes the line, so its action 25 never runs and the fight must not start by
    // itself: for 200 more frames, 3.2 seconds, the boss holds its height, keeps ActionIndex at
    // -1, fires nothing and does not add its line again.
    Step(200);
    EXPECT_EQ(MainGame::DialogueBoxInstance->Lines.size(), 1u);
    EXPECT_EQ(boss->Position.Y, FinalFortress::ArrivalY);
    EXPECT_EQ(boss->ActionIndex, -1);
    EXPECT_TRUE(MainGame::Projectiles.empty());
}

TEST_F(FinalFortressTest, ShotsHurtItDuringTheDescentButOnlyOutsideTheFlashGuard) {
    boss->Position = {640.0f, 0.0f};
    auto first = AddShot(boss->Position, 7);
    auto second = AddShot(boss->Position, 7);
    // Both hits land with no Update between them, so the flash raised by the first has had no time
    // to fade when the second arrives. Together the three shots cost 14 health and not 21.
    boss->TakeHit(*first);
    boss->TakeHit(*second);
    EXPECT_EQ(boss->Health, FinalFortress::DefaultHealth - 7);  // the second met a flash of 60 >= 50
    EXPECT_FALSE(second->Alive);                                // and was spent all the same
    Step(1);                                                    // 60 - 2 x 16 = 28: below the guard again
    auto third = AddShot(boss->Position, 7);
    boss->TakeHit(*third);
    EXPECT_EQ(boss->Health, FinalFortress::DefaultHealth - 14);
}

TEST_F(FinalFortressTest, HitKindsTakeTheirOwnDamage) {
    // One row of the hit table: how to build the shot at a given point, whether the boss is
    // already flashing, and the health it should lose. The shots are handed straight to TakeHit,
    // so they need not be in the projectile list.
    struct Case {
        const char* name;
        std::function<std::shared_ptr<Projectile>(fw::Vector2)> make;
        bool inFlash;
        int lost;
    };
    const Case cases[] = {
        {"plain", [](fw::Vector2 at) { return AddShot(at, 5); }, false, 5},
        {"dropped", [](fw::Vector2 at) { return std::make_shared<DroppedShot>(at, fw::Vector2()); }, false, 3},
        {"heavy", [](fw::Vector2 at) { return std::make_shared<TripleShotSide>(at, fw::Vector2()); }, false, 25},
        {"heavy in flash", [](fw::Vector2 at) { return std::make_shared<TripleShotSide>(at, fw::Vector2()); }, true,
         24},
        {"plain in flash", [](fw::Vector2 at) { return AddShot(at, 5); }, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boss->Health = 1000;
        // Set anew for each row, because the hit before may have left a flash behind. 55 lies
        // above the guard of 50: there a plain shot of 5 costs nothing, while the heavy one still
        // gets through with 24 in place of 25. The shot is spent in all five rows.
        boss->HitFlash = c.inFlash ? 55.0f : 0.0f;
        auto shot = c.make(boss->Position);
        boss->TakeHit(*shot);
        EXPECT_EQ(boss->Health, 1000 - c.lost);
        EXPECT_FALSE(shot->Alive);
    }
}

TEST_F(FinalFortressTest, AFallingShotFromAboveBitesOnceThenHitsAsUsual) {
    StartFight();
    auto fromAbove = [&] { return AddShot(boss->Position + fw::Vector2(0.0f, -100.0f), 2); };
    auto shot = fromAbove();
    // Y grows downwards, so this shot starts 100 above the boss and falls at 6. The first such hit
    // costs TopHitDamage in place of the shot's own 2 and starts the TopHit clock at frame 0.
    shot->Velocity = {0.0f, 6.0f};
    boss->TakeHit(*shot);
    EXPECT_EQ(boss->Health, FinalFortress::DefaultHealth - FinalFortress::TopHitDamage);
    EXPECT_EQ(boss->HitFlash, 0.0f);  // no flash, no cue
    EXPECT_EQ(boss->TopHit.Frame, 0);
    // The same kind of shot again, right away. The top hit left HitFlash at 0, so the guard does
    // not stop this one, and with the TopHit clock already running it costs its ordinary 2.
    auto again = fromAbove();
    again->Velocity = {0.0f, 6.0f};
    boss->TakeHit(*again);
    EXPECT_EQ(boss->Health, FinalFortress::DefaultHealth - FinalFortress::TopHitDamage - 2);
    // A slow shot from above, or one not far enough above, is an ordinary hit.
    FinalFortress other(fw::Vector2(640.0f, 576.0f));
    // A new boss is needed, since the first has used up its top hit. At a fall of 5 the shot is
    // too slow to count as one: the clock stays at TopHitUnseen and the health drops by the shot's
    // own 2.
    auto slow = AddShot(other.Position + fw::Vector2(0.0f, -100.0f), 2);
    slow->Velocity = {0.0f, 5.0f};
    other.TakeHit(*slow);
    EXPECT_EQ(other.TopHit.Frame, FinalFortress::TopHitUnseen);
    EXPECT_EQ(other.Health, FinalFortress::DefaultHealth - 2);
}

TEST_F(FinalFortressTest, TheFightTakesEntryOneFirstAndSkipsSweepsAndFansWhenTold) {
    // Traced from entry 1: with the skip on, entries 2, 3 and 4 hold 5, 7 and 5, the sweep and fan
    // actions, and are all passed over in a single Step. The fight lands on entry 5, which holds
    // 8, with RepeatCount back at 0 for the new action.
    boss->Actions = {0, 1, 5, 7, 5, 8, 2, 6, 9, 10, 11, 0, 1, 2, 6, 8, 9, 10, 11, 1, 2, 8};
    StartFight();
    Step();
    EXPECT_EQ(boss->ActionIndex, 1);
    EXPECT_EQ(boss->CurrentAction, 1);
    boss->SkipSweepAndFans = true;
    boss->ActionDone = true;
    Step();
    EXPECT_EQ(boss->ActionIndex, 5);
    EXPECT_EQ(boss->CurrentAction, 8);
    EXPECT_EQ(boss->RepeatCount, 0);
}

// The shift takes no frame of its own. One Step takes entry 1, sets the spawner's countdown to 5,
// moves on to entry 2 and sets up the sweep there, so the index already reads 2 and every pod has
// its beam countdown.
TEST_F(FinalFortressTest, TheArenaShiftPokesTheSpawnerAndTakesTheNextEntryAtOnce) {
    auto spawner = std::make_shared<TimedTableSpawner>(fw::Vector2());
    level->Objects.push_back(spawner);
    auto loop = std::make_shared<fw::Cue>(fw::Cue::Definition{"loop", nullptr, nullptr, true});
    MainGame::BossLoopCue = loop;
    loop->Play();
    FightWith(static_cast<int>(FinalFortressAction::ShiftArena));
    boss->Actions[2] = static_cast<int>(FinalFortressAction::Sweep);
    Step();
    EXPECT_EQ(spawner->Countdown, 5);
    EXPECT_EQ(boss->ActionIndex, 2);
    EXPECT_EQ(boss->CurrentAction, static_cast<int>(FinalFortressAction::Sweep));
    EXPECT_TRUE(loop->IsPaused());  // paused by the shift; the first sweep shot sounds it again
    for (int k = 0; k < FinalFortress::Pods; ++k) EXPECT_GT(boss->BeamCountdown[k], 3900);
    EXPECT_FALSE(CuePlayed(cue::CueFinalFortressSweep));  // the beams are set up without their cue
    // Without a spawner the shift still moves on.
    level->Objects.clear();
    boss->Actions[3] = static_cast<int>(FinalFortressAction::ShiftArena);
    // Put back on entry 2 with its action done, the boss takes the shift at entry 3 and goes on to
    // entry 4 within the one Step, although the level now has no spawner to find.
    boss->ActionIndex = 2;
    boss->ActionDone = true;
    Step();
    EXPECT_EQ(boss->ActionIndex, 4);
}

TEST_F(FinalFortressTest, AnEntryWithNoActionIsPassedOver) {
    // 4 is a table value with no action behind it. Taking it raises ActionDone in the same frame,
    // and the next entry comes with the following Step; such an entry costs one frame, where the
    // arena shift costs none.
    FightWith(4);
    Step();
    EXPECT_EQ(boss->CurrentAction, 4);
    EXPECT_TRUE(boss->ActionDone);
    Step();
    EXPECT_EQ(boss->ActionIndex, 2);
}

// Each action alone: how long it runs in 16 ms frames and what it fires. A step "every N ms" comes
// on the first frame past N (1000 ms: 63 frames); a launcher frame takes 3 frames, a beam frame 6,
// a gun frame 4; an aimed beam fires for 600 ms after 1000 ms of aim.
TEST_F(FinalFortressTest, EachActionsLengthAndWhatItFires) {
    // A row gives the action, its exact length and the shots of each type it leaves behind. The
    // missiles show how a length adds up: six steps of 63 frames make 378, the last launcher's 10
    // frames at 3 each add 30, and 408 frames of 16 ms are 6528 ms.
    struct Case {
        FinalFortressAction action;
        int ms;
        int missiles, rays, orbs, floorOrbs, splitters, marks;
    };
    const Case cases[] = {
        {FinalFortressAction::Hover, 2048, 0, 0, 0, 0, 0, 0},        // 16 frames of 128 ms
        {FinalFortressAction::Missiles, 6528, 6, 0, 0, 0, 0, 0},     // six 1008 ms steps, the last launcher's 10 frames
        {FinalFortressAction::AimedBeams, 8064, 0, 36, 0, 0, 0, 6},  // six beams of six invisible shots each
        {FinalFortressAction::BeamVolley, 3264, 0, 36, 0, 0, 0, 6},  // the same at 208 ms steps
        {FinalFortressAction::Bursts, 1888, 0, 0, 6, 0, 0, 0},
        {FinalFortressAction::FloorShots, 3024, 0, 0, 0, 2, 0, 0},  // ends as the third pod's gun starts
        {FinalFortressAction::Splitters, 10336, 0, 0, 0, 0, 6, 0},
        {FinalFortressAction::Minions, 12096, 0, 0, 0, 0, 0, 0},  // six 2016 ms steps
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.action));
        // The counts are totals over global lists and the level's objects, so both are emptied
        // before each row. The new boss matters as well: channels still running from the row
        // before would otherwise fire into this one.
        ClearLiveLists();
        level->Objects.clear();
        boss = std::make_shared<FinalFortress>(fw::Vector2(640.0f, 576.0f));
        FightWith(static_cast<int>(c.action));
        // The run stops on the very frame that raises ActionDone, before the next entry is taken,
        // so the counts below hold what was fired up to the action's end. A gun that has started
        // but not yet fired adds nothing.
        EXPECT_EQ(RunToActionEnd() * FrameMs, c.ms);
        EXPECT_EQ(CountShots<LongBossMissile>(), c.missiles);
        EXPECT_EQ(CountShots<AimedRay>(), c.rays);
        EXPECT_EQ(CountShots<BossOrb>(), c.orbs);
        EXPECT_EQ(CountShots<LargeBossOrb>(), c.floorOrbs);
        EXPECT_EQ(CountShots<FusedShell>(), c.splitters);
        EXPECT_EQ(Marks(), c.marks);
    }
}

TEST_F(FinalFortressTest, FansFireSixFansOfTwelveOrThirteen) {
    FightWith(static_cast<int>(FinalFortressAction::Fans));
    std::vector<int> fans;
    int before = 0;
    Step();
    for (int frame = 0; frame < 2000 && !boss->ActionDone; ++frame) {
        Step();
        const int now = CountShots<BossOrb>();
        // A fan leaves its gun whole in one frame, so each jump in the running total is one fan: a
        // total going from 12 to 25 records a fan of 13. Two fans fired in the same frame would
        // show up as one entry that is too large.
        if (now != before) fans.push_back(now - before);
        before = now;
    }
    ASSERT_EQ(fans.size(), 6u);
    for (int n : fans) {
        EXPECT_GE(n, 12);
        EXPECT_LE(n, 13);
    }
}

TEST_F(FinalFortressTest, TheFloorShotsEndWithTheLastPodsGunStillRunning) {
    FightWith(static_cast<int>(FinalFortressAction::FloorShots));
    RunToActionEnd();
    // Pods 1 and 3 have played their guns through and rest at -1 again, which accounts for the two
    // floor orbs in the table above; pod 4's gun has begun but not fired when the action ends.
    EXPECT_EQ(boss->RepeatCount, 5);
    EXPECT_GE(boss->Gun[4].Frame, 0);  // started, fires by the next action's rule
    EXPECT_EQ(boss->Gun[1].Frame, -1);
    EXPECT_EQ(boss->Gun[3].Frame, -1);
}

TEST_F(FinalFortressTest, TheSweepHoldsStillFiresWhileItsSlowClockRunsAndSoundsTheLoop) {
    auto loop = std::make_shared<fw::Cue>(fw::Cue::Definition{"loop", nullptr, nullptr, true});
    MainGame::BossLoopCue = loop;
    FightWith(static_cast<int>(FinalFortressAction::Sweep));
    // Set after FightWith and before the first Step, so that the sweep begins with a drift due.
    // The position must still be exactly equal at the end, with no tolerance.
    boss->DriftClock = 5000.0f;  // drifting, which the sweep ignores
    const fw::Vector2 start = boss->Position;
    Step();
    EXPECT_TRUE(CuePlayed(cue::CueFinalFortressSweep));
    // The Step above already took the entry, so RunToActionEnd counts from the second frame and
    // the 1 puts the first one back. The accepted range of 12000 to 13600 ms is 750 to 850 frames.
    const int ms = (RunToActionEnd() + 1) * FrameMs;
    EXPECT_GE(ms, 12000);
    EXPECT_LE(ms, 13600);
    EXPECT_EQ(boss->Position, start);
    EXPECT_GT(CountShots<AimedRay>(), 500);
    EXPECT_TRUE(loop->IsPlaying());  // never played before: the sweep starts it
    EXPECT_TRUE(PodsIdle());
    Step();  // the next entry pauses it
    EXPECT_TRUE(loop->IsPaused());
}

TEST_F(FinalFortressTest, AStoppedLoopPlaysAgainAtTheNextSweep) {
    auto loop = std::make_shared<fw::Cue>(fw::Cue::Definition{"loop", nullptr, nullptr, true});
    MainGame::BossLoopCue = loop;
    loop->Play();
    // This leaves the cue stopped, neither paused nor new, a third state from which the sweep must
    // get it sounding. The 300 frames, 4800 ms, reach past the warm-up to the sweep's first shots,
    // which are what start the loop.
    loop->Stop(true);
    FightWith(static_cast<int>(FinalFortressAction::Sweep));
    Step(300);
    EXPECT_TRUE(loop->IsPlaying());
}

TEST_F(FinalFortressTest, LowHealthShortensTheChannels) {
    struct Case {
        bool low;
        int launcherFrames, beamFrames;
    };
    for (const Case& c : {Case{false, 10, 9}, Case{true, 9, 8}}) {
        SCOPED_TRACE(c.low);
        boss = std::make_shared<FinalFortress>(fw::Vector2(640.0f, 576.0f));
        FightWith(static_cast<int>(FinalFortressAction::Hover));
        Step();
        // Health is lowered before the channels are started, so both run at the low setting from
        // their first frame to their last. The launcher and the beam sit on different pods and do
        // not get in each other's way.
        if (c.low) boss->Health = 300;  // below a third of 1200
        boss->Launcher[0].Frame = 0;
        boss->BeamChannel[1].Frame = 0;
        int last = 0;
        int lastBeam = 0;
        for (int i = 0; i < 600 && (boss->Launcher[0].Frame >= 0 || boss->BeamChannel[1].Frame >= 0); ++i) {
            // Frame is read before each Step, because a finished channel falls back to -1 and its
            // last frame would be lost. Frames count from 0, so a highest value of 9 means that 10
            // were played.
            if (boss->Launcher[0].Frame >= 0) last = boss->Launcher[0].Frame;
            if (boss->BeamChannel[1].Frame >= 0) lastBeam = boss->BeamChannel[1].Frame;
            Step();
        }
        EXPECT_EQ(last + 1, c.launcherFrames);
        EXPECT_EQ(lastBeam + 1, c.beamFrames);
    }
}

TEST_F(FinalFortressTest, AnAimedBeamFiresFromAThousandMsAfterItsAimUntilItRunsOut) {
    FightWith(static_cast<int>(FinalFortressAction::Hover));
    Step();
    // The channel is started by hand during a hover, which starts none itself, so the shots and
    // the mark seen below belong to this one beam.
    boss->BeamChannel[0].Frame = 0;
    int aimFrame = -1;
    int firstShot = -1;
    int lastShot = -1;
    int seen = 0;
    for (int frame = 0; frame < 300; ++frame) {
        Step();
        // The aim is taken on the first frame that shows a countdown for the pod. From there the
        // shots should begin about 63 frames later and end about 100 frames later; the tolerance
        // of 100 ms is some 6 frames either way. A frame counts as the last shot when the running
        // total changed on it.
        if (aimFrame < 0 && boss->BeamCountdown[0] > 0) aimFrame = frame;
        const int shots = CountShots<AimedRay>();
        if (shots > 0 && firstShot < 0) firstShot = frame;
        if (shots != seen) lastShot = frame;
        seen = shots;
    }
    ASSERT_GE(aimFrame, 0);
    EXPECT_NEAR((firstShot - aimFrame) * FrameMs, 1000, 100);
    EXPECT_NEAR((lastShot - aimFrame) * FrameMs, 1600, 100);
    EXPECT_EQ(Marks(), 1);
}

TEST_F(FinalFortressTest, AFansGunThatFiresAfterTheSwitchToBurstsFiresOneAimedOrb) {
    FightWith(static_cast<int>(FinalFortressAction::Hover));
    Step();
    // Writing CurrentAction directly stands in for the fight moving on between a gun's start and
    // its shot. The rule applied is that of the action current when the gun fires, so a gun
    // started under the fans gives the single orb of the bursts, not 12 or 13.
    boss->CurrentAction = static_cast<int>(FinalFortressAction::Fans);
    boss->Gun[0].Frame = 0;
    Step();
    boss->CurrentAction = static_cast<int>(FinalFortressAction::Bursts);
    Step(10);
    EXPECT_EQ(CountShots<BossOrb>(), 1);
}

TEST_F(FinalFortressTest, TheMinionsOpenTheHatchesComeInPairsAndTheHatchesCloseAfter) {
    auto hatch = std::make_shared<SlidingMechanism>(fw::Vector2(0.0f, 448.0f));
    level->Objects.push_back(hatch);
    FightWith(static_cast<int>(FinalFortressAction::Minions));
    Step();
    // Parameter.X is the hatch's switch: 1 as soon as the action is taken, and 0 again once the
    // following entry is taken, not at the action's end.
    EXPECT_EQ(hatch->Parameter.X, 1.0f);
    EXPECT_NEAR(boss->Target.X, 640.0f, 64.0f);
    RunToActionEnd();
    const size_t minions = level->Foes.size() - 1;
    EXPECT_EQ(minions % 2, 0u);
    // Starts at 1 because the boss itself is entry 0. The minions are never updated here, so their
    // velocities are those they were spawned with: hoppers left of the centre at 640 move right at
    // 2 and those on the right move left, both towards the middle.
    for (size_t i = 1; i < level->Foes.size(); ++i) {
        const auto& foe = level->Foes[i];
        const bool hopper = dynamic_cast<SwarmHopper*>(foe.get()) != nullptr;
        const bool hornet = dynamic_cast<DartingHornet*>(foe.get()) != nullptr;
        ASSERT_TRUE(hopper || hornet);
        const bool left = foe->Position.X < 640.0f;
        if (hopper) {
            EXPECT_EQ(foe->Velocity.X, left ? 2.0f : -2.0f);
        }
        if (hornet) {
            EXPECT_EQ(foe->Row, 1);
            EXPECT_GE(std::abs(foe->Velocity.X), 15.0f);
        }
    }
    Step();
    EXPECT_EQ(hatch->Parameter.X, 0.0f);
}

TEST_F(FinalFortressTest, SteeringReachesTheTargetAndPicksANewOneAroundTheAnchor) {
    StartFight();
    boss->Actions.assign(FinalFortress::TableLength, static_cast<int>(FinalFortressAction::Hover));
    Step();
    boss->Anchor = {832.0f, 448.0f};
    boss->Target = {700.0f, 600.0f};
    boss->DriftClock = -1.0e9f;  // no drift in this test
    boss->RepeatCount = -1000;   // and a hover that lasts
    auto near = [](fw::Vector2 a, fw::Vector2 b) { return std::abs(a.X - b.X) < 8.0f && std::abs(a.Y - b.Y) < 8.0f; };
    // Waits for the target to change, which the boss does on reaching it; at that moment its
    // position must lie within 8 of the old target. The new one, around the anchor at 832, 448, is
    // far enough from 700, 600 for the comparison to tell them apart.
    for (int i = 0; i < 400 && near(boss->Target, fw::Vector2(700.0f, 600.0f)); ++i) Step();
    EXPECT_NEAR(boss->Position.X, 700.0f, 8.0f);
    EXPECT_NEAR(boss->Position.Y, 600.0f, 8.0f);
    EXPECT_NEAR(boss->Target.X, 832.0f, 32.0f);  // away from the centre: a narrow spread
    EXPECT_NEAR(boss->Target.Y, 448.0f, 64.0f);
}

TEST_F(FinalFortressTest, DieFreezesThePlayerClearsTheArenaAndSaves) {
    auto loop = std::make_shared<fw::Cue>(fw::Cue::Definition{"loop", nullptr, nullptr, true});
    MainGame::BossLoopCue = loop;
    auto pillar = std::make_shared<PillarPlatform>(fw::Vector2(64.0f, 896.0f), 1);
    // The pillar is given a running countdown and a home away from where it stands, so the checks
    // below can tell that the defeat stopped it in place: countdown 0 and home equal to its
    // present position.
    pillar->Countdown = 900;
    pillar->Home.Y = 512.0f;
    level->Objects.push_back(pillar);
    auto minion = std::make_shared<CountingFoe>();
    level->Foes.push_back(minion);
    auto twin = std::make_shared<FinalFortress>(fw::Vector2(100.0f, 100.0f));
    level->Foes.push_back(twin);
    FightWith(static_cast<int>(FinalFortressAction::Sweep));
    // 700 frames are 11200 ms, short of the 12000 the sweep lasts at least, so the loop is
    // sounding and the beams are still running when the defeat comes. Otherwise the checks that
    // both are stopped would prove nothing.
    Step(700);  // in the middle of the sweep
    ASSERT_TRUE(loop->IsPlaying());
    auto shot = AddShot(fw::Vector2(300.0f, 300.0f), 2);
    boss->Health = 1;
    auto last = AddShot(boss->Position, 5);
    boss->TakeHit(*last);
    // TakeHit just takes the health down. The defeat itself, with its clearing of shots and
    // minions and its save, runs in the boss's next Update, so a caller of TakeHit must not expect
    // Dying to have moved yet.
    EXPECT_EQ(boss->Dying, 0);  // never inside TakeHit
    Step();
    EXPECT_EQ(boss->Dying, 1);
    EXPECT_TRUE(MainGame::BossDefeatFlag);
    EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, StoryBeat::StoryEnded);
    EXPECT_TRUE(loop->IsStopped());
    for (int k = 0; k < FinalFortress::Pods; ++k) EXPECT_EQ(boss->BeamCountdown[k], 0);
    EXPECT_FALSE(shot->Alive);
    EXPECT_EQ(minion->Deaths, 1);
    EXPECT_EQ(twin->Dying, 0);  // a final boss is never ended by another
    EXPECT_TRUE(boss->Alive);
    EXPECT_TRUE(player->ControlsLocked);
    EXPECT_TRUE(player->Suspended);
    EXPECT_EQ(pillar->Countdown, 0);
    EXPECT_EQ(pillar->Home, pillar->Position);
    ASSERT_EQ(MainGame::ClearRecordsInstance->Records.size(), 1u);
    EXPECT_NE(MainGame::ClearRecordsInstance->Records[0].find(ClearRecords::KeyFinalBoss), std::string::npos);
    // A shot after the defeat is ignored and not spent.
    auto late = AddShot(boss->Position, 5);
    // Once the boss is dying a shot passes through: TakeHit leaves it alive, unlike a shot met by
    // the flash guard, which is used up without doing harm.
    boss->TakeHit(*late);
    EXPECT_TRUE(late->Alive);
}

TEST_F(FinalFortressTest, TheDyingPhaseHidesTheHudFadesAndClearsTheDecorations) {
    StartFight();
    Step();
    level->Decorations.push_back(std::make_shared<DecorSprite>());
    boss->Health = 0;
    Step();  // Die
    ASSERT_EQ(boss->Dying, 1);
    int blasts = 0;
    // Die has already set the count to 1, so the loop starts at 2 and Dying equals frame
    // throughout; the numbers tested inside are values of Dying. A blast is counted as a frame on
    // which the timed effects grew, so several effects added at once count as one.
    for (int frame = 2; frame <= FinalFortress::DyingFrames; ++frame) {
        const size_t before = MainGame::TimedEffects.size();
        Step();
        if (MainGame::TimedEffects.size() > before) ++blasts;
        ASSERT_EQ(boss->Dying, frame);
        if (frame == 19) {
            EXPECT_TRUE(MainGame::HudVisible);
        }
        if (frame == 20) {
            EXPECT_FALSE(MainGame::HudVisible);
        }
        if (frame == 281) {
            EXPECT_EQ(boss->FadeOverlay, 0.0f);
        }
        if (frame == 394) {
            EXPECT_FALSE(level->Decorations.empty());
        }
        if (frame == 395) {
            EXPECT_TRUE(level->Decorations.empty());
        }
        // The wreck shakes about the point where it died and may not stray more than 4 from it
        // sideways.
        EXPECT_LE(std::abs(boss->Position.X - boss->DeathPoint.X), 4.0f);
    }
    EXPECT_EQ(blasts, 30);
    EXPECT_GT(boss->FadeOverlay, 0.9f);
    // Two separate overlays: FadeOverlay has nearly filled by the end of the dying phase, while
    // BlackOut stays at 0 until the ending raises it.
    EXPECT_EQ(boss->BlackOut, 0.0f);
}

TEST_F(FinalFortressTest, TheEndingClearsTheScreenRunsTheClosingLinesAndGoesToTheEndingLevel) {
    StartFight();
    Step();
    // Jumps past the dying phase to the first frame of the ending, without Die ever having run.
    // SwitchPending is cleared because the loop below ends on it.
    boss->Dying = FinalFortress::DyingFrames + 1;
    MainGame::SwitchPending = false;
    int frames = 0;
    int closingAt = -1;
    while (!MainGame::SwitchPending && frames < 2000) {
        Step();
        ++frames;
        // Nothing takes lines out of this box here, so the first frame that finds it filled marks
        // when the closing lines ran, and a final size of 2 shows they were not added a second
        // time.
        if (closingAt < 0 && !MainGame::DialogueBoxAltInstance->Lines.empty()) closingAt = boss->Dying;
        if (boss->EndingClock > 2000) {
            EXPECT_TRUE(MainGame::Projectiles.empty());
            EXPECT_TRUE(MainGame::Particles.empty());
        }
    }
    EXPECT_EQ(closingAt, 700);  // run once, on the frame that brought the count to 700
    EXPECT_EQ(MainGame::DialogueBoxAltInstance->Lines.size(), 2u);
    EXPECT_GT(boss->EndingClock, 11000);
    EXPECT_EQ(MainGame::NextLevelName, levelname::LevelNameFinale);
    EXPECT_EQ(MainGame::NextEntryId, 0);
    EXPECT_GE(boss->BlackOut, 1.0f - 1e-4f);
    EXPECT_FALSE(MainGame::HudVisible);
}

TEST_F(FinalFortressTest, DrawShowsTheFlashOnTheBodyOnlyAndTheLauncherOverTheBeam) {
    StartFight();
    Step();
    boss->HitFlash = 30.0f;
    // Pod 0 has its launcher and its beam channel running at once, and the launcher is the one
    // drawn: its frame 3 starts at 3 x 86 = 258 in the sheet, and no glow appears for that pod.
    // That leaves a single glow, from pod 1.
    boss->Launcher[0].Frame = 3;
    boss->BeamChannel[0].Frame = 4;
    boss->BeamChannel[1].Frame = 2;
    fw::SpriteBatch batch(nullptr);
    // Recording keeps each draw with its texture and source rectangle, so the test can look at
    // them without a graphics device.
    batch.SetRecording(true);
    batch.Begin();
    boss->Draw(batch);
    batch.End();
    const auto& draws = batch.Recorded();
    auto named = [&](const char* asset) {
        std::vector<fw::DrawRecord> found;
        for (const auto& d : draws)
            if (d.Texture == asset) found.push_back(d);
        return found;
    };
    const auto body = named(asset::AssetFinalFortressBody);
    ASSERT_EQ(body.size(), 1u);
    EXPECT_EQ(body[0].Source->Y, 96);
    const auto launcher = named(asset::AssetFinalFortressPod);
    ASSERT_GE(launcher.size(), 1u);
    EXPECT_EQ(launcher[0].Source->X, 3 * 86);
    EXPECT_EQ(named(asset::AssetFinalFortressBeamGlow).size(), 1u);  // only pod 1's beam glows
    // The beam itself may be absent at this moment, so none is accepted; if it is drawn, there
    // must be one for each glow.
    EXPECT_TRUE(named(asset::AssetFinalFortressBeam).empty() ||
                named(asset::AssetFinalFortressBeam).size() == named(asset::AssetFinalFortressBeamGlow).size());
}

TEST_F(FinalFortressTest, InTheSweepTheTopRightPodBlinksFirst) {
    FightWith(static_cast<int>(FinalFortressAction::Sweep));
    Step();
    auto beamsAt = [&](int countdown) {
        // All six pods get the same countdown, so any difference in what is drawn comes from the
        // pod's place and not from its timing. The samples run downwards as the sweep's clock
        // does: one pod, the other five, one, five, then none, and at 2000 all six beams.
        boss->BeamCountdown.fill(countdown);
        fw::SpriteBatch batch(nullptr);
        batch.SetRecording(true);
        batch.Begin();
        boss->Draw(batch);
        batch.End();
        int n = 0;
        for (const auto& d : batch.Recorded())
            if (d.Texture == asset::AssetFinalFortressBeam) ++n;
        return n;
    };
    EXPECT_EQ(beamsAt(3550), 1);
    EXPECT_EQ(beamsAt(3350), 5);
    EXPECT_EQ(beamsAt(3250), 1);
    EXPECT_EQ(beamsAt(3150), 5);
    EXPECT_EQ(beamsAt(3050), 0);
    EXPECT_EQ(beamsAt(2000), 6);
}

// Its foresight against its own frames: what the queries foresee is what the frames then do.
TEST_F(FinalFortressTest, TheNextActionIsTheOneTheSequencerTakes) {
    StartFight();
    Step();
    for (const bool skip : {false, true})
        for (int index = 0; index < FinalFortress::TableLength; ++index) {
            // The table is written afresh for each round so that every index is tried against the
            // same entries. The last index is included, which covers the step from the end of the
            // table back round.
            boss->Actions.assign(FinalFortress::ActionTable.begin(), FinalFortress::ActionTable.end());
            boss->ActionIndex = index;
            boss->SkipSweepAndFans = skip;
            const WorldBefore before;
            // The forecast is asked before ActionDone is raised and must leave the world as it
            // was; that is checked before Step, which changes the world itself. Where the next
            // entry is the arena shift, the right answer is the action after it, since the
            // sequencer takes both in one frame.
            const int foreseen = boss->NextAction();
            ASSERT_TRUE(before.Untouched());
            boss->ActionDone = true;
            Step();
            EXPECT_EQ(foreseen, boss->CurrentAction) << "after entry " << index << (skip ? ", skipping" : "");
        }
}

TEST_F(FinalFortressTest, TheTrackAheadIsWhereItsSteeringAndDriftTakeIt) {
    FightWith(static_cast<int>(FinalFortressAction::Hover));
    Step();
    boss->RepeatCount = -1000;  // a hover that lasts
    boss->Target = {1200.0f, 420.0f};
    // The boss starts out moving left while its target lies to the right, with a drift still
    // running for 40 of the 120 frames. The forecast has to get the turn, the drift and the 80
    // frames after it right, not just a straight line.
    boss->Velocity = {-1.0f, 0.6f};
    boss->DriftClock = -1.0e9f;  // no drift after this one
    boss->DriftFrames = 40;
    boss->Drift = {0.5f, -0.75f};
    const int frames = 120;
    const WorldBefore before;
    const std::vector<fw::Vector2> track = boss->TrackAhead(frames);
    ASSERT_TRUE(before.Untouched());
    // The track holds one more point than the frames asked for: entry 0 is the present position
    // and entry t is where the boss stands after t updates.
    ASSERT_EQ(track.size(), static_cast<size_t>(frames) + 1);
    EXPECT_EQ(track[0], boss->Position);
    for (int t = 1; t <= frames; ++t) {
        Step();
        EXPECT_NEAR(track[static_cast<size_t>(t)].X, boss->Position.X, 1.0e-3f) << "frame " << t;
        EXPECT_NEAR(track[static_cast<size_t>(t)].Y, boss->Position.Y, 1.0e-3f) << "frame " << t;
    }
}

// Each ray fired over the frames ahead, as the foresight saw it: frame, emitter and angle. Rays stay
// where they were fired here (nothing updates the shots), their speed along their angle.
TEST_F(FinalFortressTest, TheBeamsAheadAreTheRaysItFires) {
    struct Case {
        const char* Name;
        FinalFortressAction Action;
        int Frames;
    };
    for (const Case& c : {Case{"the sweep", FinalFortressAction::Sweep, 900},
                          Case{"an aimed beam while it flies", FinalFortressAction::Hover, 100}}) {
        SCOPED_TRACE(c.Name);
        MainGame::Projectiles.clear();
        FightWith(static_cast<int>(c.Action));
        Step();
        boss->DriftClock = -1.0e9f;
        if (c.Action == FinalFortressAction::Hover) {
            boss->RepeatCount = -1000;
            boss->Target = {1240.0f, 300.0f};  // flying on, far from its target, as the beam fires
            // The forecast is asked after the beam has been aimed, so the loop first runs the
            // channel until a countdown shows.
            boss->BeamChannel[0].Frame = 0;
            while (boss->BeamCountdown[0] <= 0) Step();
        }
        const WorldBefore before;
        const std::vector<FinalFortress::BeamFiring> foreseen = boss->BeamFiringsAhead(c.Frames, FrameMs);
        ASSERT_TRUE(before.Untouched());
        std::vector<FinalFortress::BeamFiring> fired;
        for (int t = 1; t <= c.Frames; ++t) {
            const size_t before = MainGame::Projectiles.size();
            Step();
            for (size_t i = before; i < MainGame::Projectiles.size(); ++i) {
                const auto* ray = dynamic_cast<AimedRay*>(MainGame::Projectiles[i].get());
                if (!ray) continue;
                // Angles are measured from straight up and grow clockwise: a velocity of (0, -1)
                // gives 0 and (1, 0) gives a quarter turn. The second field of the record is left
                // at 0 and not compared.
                const float angle = std::atan2(ray->Velocity.X, -ray->Velocity.Y);
                fired.push_back({t, 0, ray->Position, angle});
            }
        }
        // Guards against two empty lists agreeing with each other. The lists are then compared
        // entry by entry, so the forecast must also give the rays in the order they are fired.
        ASSERT_GT(fired.size(), 5u);
        ASSERT_EQ(foreseen.size(), fired.size());
        for (size_t i = 0; i < fired.size(); ++i) {
            EXPECT_EQ(foreseen[i].Frame, fired[i].Frame) << "ray " << i;
            EXPECT_EQ(foreseen[i].From, fired[i].From) << "ray " << i;
            // Brings the difference into half a turn either way, so that angles of pi and -pi,
            // which are the same direction, compare as 0 and not as a full turn.
            const float turn = std::remainder(foreseen[i].Angle - fired[i].Angle, 2.0f * fw::Pi);
            EXPECT_NEAR(turn, 0.0f, 1.0e-4f) << "ray " << i;
        }
    }
}

// Each gun volley fired over the frames ahead, as the foresight saw it: frame and emitter, and its
// shots at the volley's angles about the aim at the player (who stands still here), at its speed.
TEST_F(FinalFortressTest, TheVolleysAheadAreTheShotsItsGunsFire) {
    for (const FinalFortressAction action : {FinalFortressAction::Bursts, FinalFortressAction::Sweep}) {
        SCOPED_TRACE(static_cast<int>(action));
        MainGame::Projectiles.clear();
        FightWith(static_cast<int>(action));
        Step();
        boss->DriftClock = -1.0e9f;
        boss->RepeatCount = FinalFortress::Pods;  // the bursts start no more channels
        // Three guns are caught at different points of their sheets and three rest at -1, so the
        // forecast has to start from channels already under way.
        boss->Gun = {SheetClock{.Frame = 0},
                     SheetClock{.Frame = -1},
                     SheetClock{.FrameTimer = 30, .Frame = 1},
                     SheetClock{.Frame = -1},
                     SheetClock{.FrameTimer = 50, .Frame = 0},
                     SheetClock{.Frame = -1}};
        const int frames = 30;
        const WorldBefore before;
        const std::vector<FinalFortress::GunFiring> foreseen = boss->GunFiringsAhead(frames, FrameMs);
        ASSERT_TRUE(before.Untouched());
        const FinalFortress::GunVolley volley = FinalFortress::GunVolleyOf(static_cast<int>(action));
        int volleys = 0;
        for (int t = 1; t <= frames; ++t) {
            // The shots the foresight expects this frame: each volley's emitter and velocities.
            std::vector<std::pair<fw::Vector2, fw::Vector2>> expected;
            for (const FinalFortress::GunFiring& g : foreseen) {
                if (g.Frame != t) continue;
                ++volleys;
                // The aim is read before Step, from where the boss stands now. Positions and
                // velocities are matched in list order, so volleys falling on the same frame must
                // be foreseen in the order the pods fire.
                for (const float angle : volley.AnglesFrom(boss->AimAtPlayer(g.Pod)))
                    expected.emplace_back(g.From, Enemy::DirectionFromAngle(angle) * volley.Speed);
            }
            const size_t before = MainGame::Projectiles.size();
            Step();
            // Every new projectile counts here, not just those of the guns. In the sweep this
            // works because 30 frames, 480 ms, end well inside the beams' warm-up, before any ray
            // is fired.
            ASSERT_EQ(MainGame::Projectiles.size() - before, expected.size()) << "frame " << t;
            for (size_t i = 0; i < expected.size(); ++i) {
                const Projectile& shot = *MainGame::Projectiles[before + i];
                EXPECT_EQ(shot.Position, expected[i].first) << "frame " << t;
                EXPECT_NEAR(shot.Velocity.X, expected[i].second.X, 1.0e-3f) << "frame " << t;
                EXPECT_NEAR(shot.Velocity.Y, expected[i].second.Y, 1.0e-3f) << "frame " << t;
            }
        }
        // The comparison by frame would also pass if no gun fired and none was foreseen; this
        // count shows that each of the three running guns did fire once.
        EXPECT_EQ(volleys, 3);
        EXPECT_GE(volley.AnglesFrom(0.0f).size(), 1u);
    }
}

}  // namespace
}  // namespace game::test
