// The maw of the conveyor hall: its waiting bob, the fight start that opens with its roar, a table of
// its actions' lengths and what each leaves, the slam that takes a close player's turn, the beams'
// two aims, the crate drops, a swallowed bomb, and a defeat that ends every other foe, stops the
// conveyors and breaks the arena section.
#include <algorithm>
#include <memory>
#include <set>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "../EnemyTestSupport.h"
#include "BossForesightSupport.h"
#include "combat/AimedRay.h"
#include "combat/FoeBullet.h"
#include "dialogue/DialogueBox.h"
#include "enemies/bosses/ChainedMaw.h"
#include "enemies/contact/CarrierMinion.h"
#include "enemies/contact/FallingCrate.h"
#include "fw/SpriteBatch.h"
#include "fw/Texture2D.h"
#include "gameplay/EntityRenderer.h"
#include "names/AcquiredItem.h"
#include "names/AssetNames.h"
#include "objects/features/FlyingItemPickup.h"
#include "objects/features/OneShotEffect.h"
#include "objects/structures/ConveyorBlock.h"
#include "progress/ClearRecords.h"
#include "progress/ProgressRecord.h"
#include "progress/StoryTriggers.h"
#include "shell/MainGame.h"
#include "ui/Hud.h"

namespace game::test {
namespace {

// Counts by exact dynamic type: typeid on the pointed-to object leaves out anything derived from
// T, and the null test comes first because typeid of a dereferenced null pointer throws.
template <class T>
size_t ShotsInFlight() {
    size_t n = 0;
    for (const auto& p : MainGame::Projectiles) n += p && typeid(*p) == typeid(T) ? 1 : 0;
    return n;
}

// The same exact-type count over the level's foes. It doesn't look at Alive, so a dead foe that is
// still in the list is counted too.
template <class T>
size_t FoesIn(const Level& level) {
    size_t n = 0;
    for (const auto& f : level.Foes) n += f && typeid(*f) == typeid(T) ? 1 : 0;
    return n;
}

// Gives each test a fresh maw as the level's one foe, at spawn height 348, the number the height
// checks below are measured from. Y grows downward, so a smaller Y is higher up.
class ChainedMawTest : public FoeTest {
protected:
    // The base SetUp has to run first, because level and player are used further down. The length
    // table also calls this by hand to start each row afresh.
    void SetUp() override {
        FoeTest::SetUp();
        MainGame::HudInstance = std::make_shared<Hud>();
        MainGame::ProgressRecordInstance = std::make_shared<ProgressRecord>();
        AtTheStepTo(StoryBeat::BeamGuardianDefeated);
        MainGame::ClearRecordsInstance = std::make_shared<ClearRecords>();
        boss = std::make_shared<ChainedMaw>(fw::Vector2(1504.0f, 348.0f));
        level->Foes = {boss};
        player->Position = {900.0f, 512.0f};  // well left of the slam line at x 1376
    }
    int RunEntry(int action, int cap = 3000) { return RunBossEntry(*boss, action, cap); }
    std::shared_ptr<ChainedMaw> boss;
};

TEST_F(ChainedMawTest, WaitsBobbingUnhurtThenTheDialogueStartsItWithTheRoarAndEntryOne) {
    for (int i = 0; i < 200; ++i) boss->Update(Time());
    EXPECT_NEAR(boss->Position.Y, 348.0f, 5.0f);
    // The shot is placed on the boss's own position, so only the waiting state can be what keeps
    // it from landing; a shot that stays alive shows that the hit was not taken at all.
    auto shot = AddShot(boss->Position, 5);
    boss->TakeHit(*shot);
    EXPECT_EQ(boss->Health, ChainedMaw::DefaultHealth) << "a waiting boss takes no hits";
    EXPECT_TRUE(shot->Alive);

    DialogueBox box;
    MainGame::HudInstance->Boss = boss;
    box.PerformAction(story::trigger::MawFightLine);
    EXPECT_TRUE(MainGame::HudInstance->BossBarVisible);
    EXPECT_EQ(MainGame::HudInstance->BossMaxHealth, 800.0f);
    // The trigger alone puts the table on entry 0 with the action under way, with no Update in
    // between.
    EXPECT_EQ(boss->ActionIndex, 0);
    EXPECT_FALSE(boss->ActionDone);
    int frames = 0;
    // The action is checked before each Update, so every frame spent on entry 0 must be the roar.
    // The cap of 200 keeps a table that never moves on from hanging the test.
    while (boss->ActionIndex == 0 && frames < 200) {
        EXPECT_EQ(boss->CurrentAction, ChainedMaw::Roar);
        boss->Update(Time());
        ++frames;
    }
    EXPECT_EQ(boss->ActionIndex, 1);
    EXPECT_EQ(boss->CurrentAction, boss->Actions[1]);
}

TEST_F(ChainedMawTest, EachActionsLengthAndWhatItLeaves) {
    struct Case {
        int Action;
        int Frames;  // 16 ms frames until it raises ActionDone
        size_t Bullets, Rays, Minions, Marks;
    };
    // Volleys: four of 2, 3, 2 and 3 shots; aimed shots: eleven; minions: fourteen; the beams: two
    // target marks, a ray every frame of the first beam's 2.5 s and the second's last 0.75 s.
    const Case cases[] = {
        {ChainedMaw::Roar, 35, 0, 0, 0, 0},         {ChainedMaw::Volleys, 248, 10, 0, 0, 0},
        {ChainedMaw::AimedShots, 461, 11, 0, 0, 0}, {ChainedMaw::Minions, 84, 0, 0, 14, 0},
        {ChainedMaw::Shiver, 42, 0, 0, 0, 0},       {ChainedMaw::CueCycles, 86, 0, 0, 0, 0},
        {ChainedMaw::Beams, 258, 0, 203, 0, 2},
    };
    for (const Case& c : cases) {
        // Every row needs a new boss, level and empty lists, since the counts below are totals:
        // shots, minions or marks left by the row before would be added to this one's.
        SetUp();
        ClearLiveLists();
        const int frames = RunEntry(c.Action);
        EXPECT_TRUE(boss->ActionDone) << c.Action;
        EXPECT_EQ(frames, c.Frames) << c.Action;
        EXPECT_EQ(ShotsInFlight<FoeBullet>(), c.Bullets) << c.Action;
        EXPECT_EQ(ShotsInFlight<AimedRay>(), c.Rays) << c.Action;
        for (const auto& p : MainGame::Projectiles) {
            if (dynamic_cast<AimedRay*>(p.get())) {
                EXPECT_EQ(p->Damage, 3) << "a beam's ray";
            }
        }
        EXPECT_EQ(FoesIn<CarrierMinion>(*level), c.Minions) << c.Action;
        size_t marks = 0;
        for (const auto& o : level->Objects) marks += dynamic_cast<OneShotEffect*>(o.get()) ? 1 : 0;
        EXPECT_EQ(marks, c.Marks) << c.Action;
    }
    for (const auto& foe : level->Foes)
        if (auto* minion = dynamic_cast<CarrierMinion*>(foe.get())) {
            EXPECT_EQ(minion->ContactDamage, 3);
        }
}

// It foresees the shots its volleys and its aimed shots fire: each volley's two or three shots, where
// from and how fast, and each aimed shot's frame and muzzle, to the end of the action.
TEST_F(ChainedMawTest, ItForeseesTheShotsItsVolleysAndAimedShotsFire) {
    for (const int action : {ChainedMaw::Volleys, ChainedMaw::AimedShots}) {
        MainGame::Projectiles.clear();
        // Puts the boss by hand on the first frame of the action. ActionDone has to be false, or
        // the next Update would hand the table over instead of running the action, and the frame,
        // timer and repeat count are zeroed so that the second round inherits nothing from the
        // first.
        boss->Actions = {action};
        boss->ActionIndex = 0;
        boss->CurrentAction = action;
        boss->ActionDone = false;
        boss->Frame = 0;
        boss->FrameTimer = 0.0f;
        boss->RepeatCount = 0;
        constexpr int Horizon = 600;
        // Taken before the first Update, so that entry t of the forecast stands for the state
        // after t updates. The horizon of 600 leaves room for the longer of the two actions, the
        // aimed shots with 461 frames.
        const ChainedMaw::Outlook ahead = boss->Ahead(Horizon);
        std::vector<ChainedMaw::ComingShot> fired;
        for (int t = 1; t <= Horizon && !boss->ActionDone; ++t) {
            const size_t before = MainGame::Projectiles.size();
            boss->Update(Time());
            // Whatever lies past the old size was fired in this frame, which relies on the boss
            // only appending to the list. The last two fields are filled with placeholders and are
            // not compared.
            for (size_t i = before; i < MainGame::Projectiles.size(); ++i)
                if (dynamic_cast<FoeBullet*>(MainGame::Projectiles[i].get()))
                    fired.push_back(
                        {t, MainGame::Projectiles[i]->Position, MainGame::Projectiles[i]->Velocity, false, {}});
            ASSERT_EQ(boss->Position, ahead.Centres[static_cast<size_t>(t)]) << action << " " << t;
        }
        EXPECT_TRUE(boss->ActionDone) << action;
        ASSERT_FALSE(fired.empty()) << action;
        // The counts must agree before the loop, which indexes the forecast by the number of shots
        // really fired.
        ASSERT_EQ(ahead.Shots.size(), fired.size()) << action;
        for (size_t i = 0; i < fired.size(); ++i) {
            const ChainedMaw::ComingShot& shot = ahead.Shots[i];
            EXPECT_EQ(shot.Frame, fired[i].Frame) << action << " " << i;
            EXPECT_EQ(shot.From, fired[i].From) << action << " " << i;
            EXPECT_EQ(shot.Aimed, action == ChainedMaw::AimedShots);
            // Only a shot that is not aimed has its velocity compared. For an aimed one the
            // forecast is held to its muzzle instead, worked out from the centre foreseen for that
            // same frame.
            if (!shot.Aimed) EXPECT_EQ(shot.Velocity, fired[i].Velocity) << i;
            if (shot.Aimed)
                EXPECT_EQ(shot.AimedFrom, ChainedMaw::MuzzleAt(ahead.Centres[static_cast<size_t>(shot.Frame)]));
        }
    }
}

// From the start of its beam attack it foresees both aims' frames and each beam's fire, frame by
// frame as the attack then runs.
TEST_F(ChainedMawTest, ItForeseesItsBeamsAimsAndFire) {
    // With a single entry that is marked done, the next Update wraps from index 0 back to 0 and so
    // begins the beams. The forecast is asked for after that frame, so t = 1 is the one that
    // follows the handover.
    boss->Actions = {ChainedMaw::Beams};
    boss->ActionIndex = 0;
    boss->ActionDone = true;
    boss->Update(Time());
    constexpr int Horizon = 400;
    const ChainedMaw::Outlook ahead = boss->Ahead(Horizon);
    std::vector<int> first, second;
    int firstAim = -1, secondAim = -1;
    for (int t = 1; t <= Horizon && !boss->ActionDone; ++t) {
        const float a1 = boss->BeamAngle1, a2 = boss->BeamAngle2;
        const size_t before = MainGame::Projectiles.size();
        boss->Update(Time());
        if (boss->BeamAngle1 != a1) firstAim = t;
        // The second angle is 0 while no aim is held, so a change back to 0 is a reset and must
        // not be recorded as an aim.
        if (boss->BeamAngle2 != a2 && boss->BeamAngle2 != 0.0f) secondAim = t;
        const size_t rays = MainGame::Projectiles.size() - before;
        // The beams are told apart by number alone: one new ray is put down to the first beam, two
        // to both. This holds only as long as the second beam never fires without the first.
        if (rays > 0) first.push_back(t);
        if (rays > 1) second.push_back(t);
    }
    ASSERT_TRUE(boss->ActionDone);
    EXPECT_EQ(ahead.FirstAim, firstAim);
    EXPECT_EQ(ahead.SecondAim, secondAim);
    EXPECT_EQ(ahead.FirstBeam, first);
    EXPECT_EQ(ahead.SecondBeam, second);
}

// Its fighting bob moves, then turns once past its reach: a maw its ceiling butts leave above the
// reach (they settle it up to 100 above its spawn height, the reach is 92) goes one step further up
// before it turns back down.
TEST_F(ChainedMawTest, AMawTheButtsLeaveAboveItsReachBobsOneStepFurtherOutThenBack) {
    boss->Actions = {ChainedMaw::CeilingButts, ChainedMaw::Volleys};
    // Standing on the last entry with the action done makes the first Update wrap to entry 0, the
    // butts. The player waits far to the left, so no slam takes that turn.
    boss->ActionIndex = static_cast<int>(boss->Actions.size()) - 1;
    boss->ActionDone = true;
    boss->Velocity = {0.0f, -ChainedMaw::BobSpeed};
    int frames = 0;
    do {
        boss->Update(Time());
    } while (!(boss->CurrentAction == ChainedMaw::CeilingButts && boss->ActionDone) && ++frames < 1000);
    ASSERT_TRUE(boss->ActionDone);
    const float left = boss->Position.Y;
    // In numbers, the reach ends at 348 - 92 = 256, while the butts may leave the maw as high as
    // 248.
    ASSERT_LT(left, boss->SpawnPosition.Y - ChainedMaw::FightBob) << "the butts leave it above its reach";
    std::vector<float> bob;
    for (int t = 0; t < 3; ++t) {
        boss->Update(Time());
        ASSERT_EQ(boss->CurrentAction, ChainedMaw::Volleys);
        bob.push_back(boss->Position.Y);
    }
    // Left at 248, say, it goes to 247, 248, 249. The first frame moves up and only then turns; in
    // the second it is still above 256 but must not turn again, or it would jitter out there
    // instead of coming back.
    EXPECT_EQ(bob, (std::vector<float>{left - 1.0f, left, left + 1.0f}));
}

// What it foresees at every frame of a table (every action whose moves it draws nothing for), from a
// fight whose ceiling butts leave it above its bob's reach, is what it then does until the action
// under way ends: its body each frame, its beams' aims and rays, and each shot, where from and how
// fast. Past the action's end the foresight goes on as if the action did (what comes next waits on
// where the player stands then), so only the frames before it are pinned.
TEST_F(ChainedMawTest, WhatItForeseesAtEveryFrameOfItsTableIsWhatItThenDoesToTheActionsEnd) {
    constexpr int Horizon = 80;
    // By the lengths pinned above, with under 400 frames for the butts, one pass through this
    // table takes fewer than 1600 frames, so 2400 also cover the wrap and part of a second pass.
    constexpr int Frames = 2400;
    struct Seen {
        fw::Vector2 Centre;
        bool Done = false;  // the action ended in this frame
        int Action = 0;
        int Rays = 0;
        bool FirstAim = false, SecondAim = false;
        std::vector<ChainedMaw::ComingShot> Shots;
    };
    boss->Actions = {ChainedMaw::CeilingButts, ChainedMaw::Volleys, ChainedMaw::Beams,    ChainedMaw::Minions,
                     ChainedMaw::AimedShots,   ChainedMaw::Roar,    ChainedMaw::CueCycles};
    boss->ActionIndex = static_cast<int>(boss->Actions.size()) - 1;
    boss->ActionDone = true;
    std::vector<ChainedMaw::Outlook> foreseen;
    // The extra first element lines the two lists up: seen[t] is the state after t updates, and
    // foreseen[k] is asked for after k updates. Frame t of forecast k is therefore compared with
    // seen[k + t].
    std::vector<Seen> seen(1);
    seen[0].Done = boss->ActionDone;  // the table hands over in the first frame
    for (int t = 1; t <= Frames; ++t) {
        // Asking for a forecast must change nothing in the world. Otherwise the 2400 calls would
        // themselves alter the run they are compared with.
        const WorldBefore before;
        foreseen.push_back(boss->Ahead(Horizon));
        ASSERT_TRUE(before.Untouched()) << t;
        const size_t shots = MainGame::Projectiles.size(), marks = level->Objects.size();
        boss->Update(Time());
        Seen s;
        s.Centre = boss->Position;
        s.Done = boss->ActionDone;
        s.Action = boss->CurrentAction;
        // An aim marks its target; the first one starts the beams' timer.
        s.FirstAim = boss->BeamTimer == ChainedMaw::BeamStartMs;
        // Any frame that adds a level object without starting the beam timer is read as the second
        // aim, so another action of this table that put an object into the level would be mistaken
        // for one.
        s.SecondAim = level->Objects.size() > marks && !s.FirstAim;
        for (size_t i = shots; i < MainGame::Projectiles.size(); ++i) {
            const Projectile& shot = *MainGame::Projectiles[i];
            if (dynamic_cast<const AimedRay*>(&shot)) ++s.Rays;
            if (dynamic_cast<const FoeBullet*>(&shot)) s.Shots.push_back({t, shot.Position, shot.Velocity, false, {}});
        }
        seen.push_back(s);
    }
    // An action that never came up would pass the comparison below without being tested, so each
    // entry of the table must have been met.
    std::set<int> met;
    for (const Seen& s : seen) met.insert(s.Action);
    for (const int action : boss->Actions) EXPECT_TRUE(met.count(action)) << action << " never ran";
    // The bound keeps seen[k + t] inside the list: the last forecast checked is k = 2320, whose
    // 80th frame is 2400.
    for (int k = 0; k + Horizon <= Frames; ++k) {
        const ChainedMaw::Outlook& o = foreseen[static_cast<size_t>(k)];
        // The frames before the real run hands over: the action ends in frame k + end.
        int end = Horizon;
        // Finds how far this forecast can be held to the run. If the action finishes 30 frames
        // after k, end is 30 and frames 31 to 80 are left out; if it goes on past the horizon, end
        // stays 80.
        for (int t = 1; t <= Horizon; ++t)
            if (seen[static_cast<size_t>(k + t)].Done) {
                end = t;
                break;
            }
        if (seen[static_cast<size_t>(k)].Done) continue;  // the table hands over next: the foresight goes on
        std::vector<int> first, second;
        int firstAim = -1, secondAim = -1;
        size_t shot = 0;
        for (int t = 1; t <= end; ++t) {
            const Seen& s = seen[static_cast<size_t>(k + t)];
            ASSERT_EQ(o.Centres[static_cast<size_t>(t)], s.Centre) << k << "+" << t;
            if (s.Rays > 0) first.push_back(t);
            if (s.Rays > 1) second.push_back(t);
            if (s.FirstAim && firstAim < 0) firstAim = t;
            if (s.SecondAim && secondAim < 0) secondAim = t;
            for (const ChainedMaw::ComingShot& fired : s.Shots) {
                ASSERT_LT(shot, o.Shots.size()) << k << "+" << t;
                // The index walks the forecast's shots in step with those really fired, so order
                // counts as well as content. The check before it keeps a shot that was not
                // foreseen from reading past the end.
                const ChainedMaw::ComingShot& coming = o.Shots[shot++];
                EXPECT_EQ(coming.Frame, t) << k;
                EXPECT_EQ(coming.From, fired.From) << k << "+" << t;
                if (coming.Aimed)
                    EXPECT_EQ(coming.AimedFrom, ChainedMaw::MuzzleAt(o.Centres[static_cast<size_t>(t)]));
                else
                    EXPECT_EQ(coming.Velocity, fired.Velocity) << k << "+" << t;
            }
        }
        // Unlike the beams' frames, the shots are not trimmed to end, so the forecast must not
        // list any shot beyond the end of the action.
        EXPECT_EQ(shot, o.Shots.size()) << k << ": shots foreseen that it does not fire";
        // Cuts a list of beam frames at the end of the action: with end 30, {29, 30, 31} becomes
        // {29, 30}. The aims below get the same treatment, where a frame past end turns into -1,
        // the value for no aim.
        const auto within = [end](std::vector<int> v) {
            v.erase(std::remove_if(v.begin(), v.end(), [end](int t) { return t > end; }), v.end());
            return v;
        };
        EXPECT_EQ(within(o.FirstBeam), first) << k;
        EXPECT_EQ(within(o.SecondBeam), second) << k;
        EXPECT_EQ(o.FirstAim <= end ? o.FirstAim : -1, firstAim) << k;
        EXPECT_EQ(o.SecondAim <= end ? o.SecondAim : -1, secondAim) << k;
    }
}

// The actions it foresees taking a bomb into its mouth are those that swallow one.
TEST_F(ChainedMawTest, TheActionsItSaysTakeABombAreThoseThatSwallowOne) {
    // Steps through the action numbers as plain integers, so values between the two that name no
    // action are tried as well.
    for (int action = ChainedMaw::Roar; action <= ChainedMaw::AimedShots; ++action) {
        for (const bool grenade : {false, true}) {
            // Set anew for each try, because a swallowed bomb switches the boss to its shudder, in
            // which it refuses the next one.
            boss->CurrentAction = action;
            const fw::Rectangle mouth = ChainedMaw::MouthAt(boss->Position, grenade);
            const fw::Rectangle bomb(mouth.X + 8, mouth.Y + 8, 16, 16);
            const bool says = ChainedMaw::TakesBombIn(action, grenade);
            EXPECT_EQ(boss->CatchesBomb(bomb, grenade), says) << action << " " << grenade;
            EXPECT_FALSE(boss->CatchesBomb(fw::Rectangle(mouth.X - 1, mouth.Y + 8, 16, 16), grenade));
            // A swallowed bomb costs health, so it is refilled to keep the losses from adding up
            // over the loop.
            boss->Health = ChainedMaw::DefaultHealth;
        }
    }
}

TEST_F(ChainedMawTest, CeilingButtsDropThreeCratesUnderTheOpeningsAndShakeTheProps) {
    const int frames = RunEntry(ChainedMaw::CeilingButts);
    EXPECT_TRUE(boss->ActionDone);
    EXPECT_LT(frames, 400);
    EXPECT_GE(boss->Position.Y, 348.0f - 100.0f);
    boss->Actions = {ChainedMaw::Bob};                   // nothing more of its own while the crates come down
    // The crate run outlives the action that starts it: its countdown goes on under the next entry
    // until it reaches NoCrateRun.
    for (int i = 0; i < 120; ++i) boss->Update(Time());  // the rest of the crate run
    EXPECT_EQ(FoesIn<FallingCrate>(*level), 3u);
    EXPECT_EQ(boss->CrateCountdown, ChainedMaw::NoCrateRun);
    for (const auto& foe : level->Foes)
        if (dynamic_cast<FallingCrate*>(foe.get())) {
            // The player stands at x 900, between 857 and 919, which the next test shows both
            // leading to a drop at 896.
            EXPECT_EQ(foe->Position.X, 896.0f);
        }
}

// The rows fit x plus 40, held between 832 and 1280 and moved to an opening where the ceiling is
// closed. So 800 gives 840, 0 gives 832 and 1300 gives 1280, while 919 and 920, one unit apart
// with sums 959 and 960, go to opposite sides, 896 and 1024.
TEST_F(ChainedMawTest, CrateDropsFallUnderTheCeilingsOpenings) {
    const std::pair<float, int> cases[] = {{0.0f, 832},     {800.0f, 840},   {857.0f, 896},   {919.0f, 896},
                                           {920.0f, 1024},  {983.0f, 1024},  {1048.0f, 1088}, {1111.0f, 1088},
                                           {1112.0f, 1216}, {1175.0f, 1216}, {1200.0f, 1240}, {1300.0f, 1280}};
    for (const auto& [x, drop] : cases) EXPECT_EQ(ChainedMaw::CrateDropX(x), drop) << x;
}

TEST_F(ChainedMawTest, AClosePlayerIsSlammedAndTheEntryIsTakenAgain) {
    boss->Actions = {ChainedMaw::Volleys, ChainedMaw::Minions, ChainedMaw::Volleys};
    boss->ActionIndex = 1;
    boss->ActionDone = true;
    // Right of the slam line at 1376, so the slam takes the turn that entry 2 was due.
    player->Position = {1400.0f, 512.0f};
    boss->Update(Time());
    EXPECT_EQ(boss->CurrentAction, ChainedMaw::Slam);
    EXPECT_EQ(boss->ActionIndex, 1) << "stepped back so that entry 2 comes again";
    player->Health = 20;
    boss->TouchPlayer();
    EXPECT_EQ(player->Health, 16);
    int frames = 0;
    // The slam is followed by a roar that is not in this table, and by then the maw must be back
    // at its spawn height or above it.
    while (boss->CurrentAction == ChainedMaw::Slam && frames < 200) {
        boss->Update(Time());
        ++frames;
    }
    EXPECT_EQ(boss->CurrentAction, ChainedMaw::Roar);
    EXPECT_LE(boss->Position.Y, 348.0f);
    EXPECT_GT(frames, 40);
    // The index never steps back below 0.
    boss->Actions = {ChainedMaw::Volleys};
    boss->ActionIndex = 0;
    // With one entry the next index wraps to 0, and the slam's step back from there would give -1,
    // which is no index into Actions. The player is still close, so the slam is chosen again.
    boss->ActionDone = true;
    boss->Update(Time());
    EXPECT_EQ(boss->ActionIndex, 0);
    EXPECT_EQ(boss->CurrentAction, ChainedMaw::Slam);
}

TEST_F(ChainedMawTest, TheSecondBeamAimsOnceLateAndBothFireTogetherAtTheEnd) {
    boss->Actions = {ChainedMaw::Beams};
    boss->ActionIndex = 0;
    boss->ActionDone = true;
    boss->Update(Time());
    float firstAim = 0.0f;
    bool both = false;
    for (int i = 0; i < 400 && !boss->ActionDone; ++i) {
        boss->Update(Time());
        // Keeps the angle from the first frame in which the timer runs, with 0 standing for not
        // taken yet.
        if (boss->BeamTimer > 0.0f && firstAim == 0.0f) firstAim = boss->BeamAngle1;
        // BeamTimer counts down. Above 1750 the second aim must still be open and below 1500 it
        // must be taken; the span between is left unchecked, so the exact frame of the aim is not
        // pinned here.
        if (boss->BeamTimer > 1750.0f) {
            EXPECT_EQ(boss->BeamAngle2, 0.0f);
        }
        if (boss->BeamTimer > 0.0f && boss->BeamTimer < 750.0f) both = true;
        if (boss->BeamTimer > 0.0f && boss->BeamTimer < 1500.0f) {
            EXPECT_NE(boss->BeamAngle2, 0.0f);
            player->Position.X = 300.0f;  // the aims were taken; moving now changes neither
        }
    }
    EXPECT_TRUE(both);
    EXPECT_LT(firstAim, 0.0f) << "the player stands left of the muzzle";
    EXPECT_GT(MainGame::TintCounter1, 0);
}

TEST_F(ChainedMawTest, ASwallowedBombMakesItShudderAndTheShudderEndsInTheCueCycles) {
    boss->Actions = {ChainedMaw::Beams};
    boss->ActionIndex = 0;
    boss->ActionDone = true;
    for (int i = 0; i < 40; ++i) boss->Update(Time());
    // The 40 frames must have carried the attack past its first aim, or the check that the bomb
    // clears the timer would prove nothing.
    ASSERT_GT(boss->BeamTimer, 0.0f);
    const fw::Rectangle bomb(static_cast<int>(boss->Position.X), static_cast<int>(boss->Position.Y) + 60, 16, 16);
    ASSERT_TRUE(boss->CatchesBomb(bomb, false));
    EXPECT_EQ(boss->CurrentAction, ChainedMaw::Shudder);
    EXPECT_EQ(boss->Health, 800 - 35);
    EXPECT_EQ(boss->BeamTimer, 0.0f) << "the interrupted beam attack ends";
    EXPECT_EQ(boss->BeamAngle2, 0.0f);
    // The same bomb in the same place is refused now, so one bomb cannot cost the 35 health twice.
    EXPECT_FALSE(boss->CatchesBomb(bomb, false)) << "a shuddering boss is not ready";
    int frames = 0;
    while (boss->CurrentAction == ChainedMaw::Shudder && frames < 600) {
        boss->Update(Time());
        ++frames;
    }
    EXPECT_EQ(boss->CurrentAction, ChainedMaw::CueCycles);
    EXPECT_EQ(boss->RepeatCount, 2);
    // The sideways position must come back exactly, so that no offset from the shudder is carried
    // into the actions after it.
    EXPECT_EQ(boss->Position.X, boss->SpawnPosition.X);
    EXPECT_GT(MainGame::Particles.size(), 0u) << "smoke of the burst inside";
}

TEST_F(ChainedMawTest, DefeatEndsEveryOtherFoeStopsTheConveyorsAndBreaksTheSection) {
    auto minion = std::make_shared<CarrierMinion>(fw::Vector2(1000.0f, 300.0f));
    auto crate = std::make_shared<FallingCrate>(fw::Vector2(900.0f, 64.0f));
    level->Foes.push_back(minion);
    level->Foes.push_back(crate);
    auto belt = std::make_shared<ConveyorBlock>(false, fw::Vector2(0.0f, 576.0f), fw::Vector2(2.0f, 0.0f),
                                                fw::Vector2(192.0f, 64.0f));
    level->Objects.push_back(belt);
    // Entry 0 is the index the dialogue's fight start gives; it is set by hand here to do without
    // the dialogue.
    boss->ActionIndex = 0;
    boss->Health = 0;
    // Turned left beforehand, so that the defeat's turning the player to the right can be seen.
    player->Facing = -1;
    boss->Update(Time());
    ASSERT_EQ(boss->Dying, 1);
    EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, ChainedMaw::DefeatStoryValue);
    EXPECT_EQ(MainGame::ClearRecordsInstance->Records.size(), 1u);
    EXPECT_FALSE(minion->Alive);
    EXPECT_FALSE(crate->Alive);
    EXPECT_EQ(belt->Parameter, fw::Vector2(0.0f, 0.0f));
    EXPECT_TRUE(player->ControlsLocked);
    EXPECT_EQ(player->Facing, 1);
    // The Update that began the defeat is not counted, so the boss is gone 150 frames after it,
    // 2.4 s at 16 ms a frame.
    int frames = 0;
    while (boss->Alive && frames < 300) {
        boss->Update(Time());
        ++frames;
    }
    EXPECT_EQ(frames, 150);
    EXPECT_EQ(MainGame::Debris.size(), 46u + 9u) << "its wreck and the crate's nine pieces";
    size_t fromSection = 0;
    // Tells the section's pieces from the rest by place: the maw is at x 1504 and the crate at
    // 900, while these lie at 1700 or beyond.
    for (const auto& d : MainGame::Debris) fromSection += d->Position.X >= 1700.0f ? 1 : 0;
    EXPECT_GE(fromSection, 16u);
    FlyingItemPickup* reward = nullptr;
    for (const auto& o : level->Objects)
        if (auto* r = dynamic_cast<FlyingItemPickup*>(o.get())) reward = r;
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->ItemId, AcquiredItem::BeamGun);
    EXPECT_EQ(reward->Parameter, fw::Vector2(-4.0f, -3.0f));
    EXPECT_FALSE(player->ControlsLocked);
    EXPECT_TRUE(boss->RunsOffView());
}

// 6 and 12 name no action. Each is done in the very frame it is taken, so it costs one Update
// instead of stalling the fight: the index goes 0, 1, 2 and wraps to the roar.
TEST_F(ChainedMawTest, AnUnknownTableValueMovesTheTableOn) {
    boss->Actions = {ChainedMaw::Roar, 6, 12};
    boss->ActionIndex = 0;
    boss->ActionDone = true;
    boss->Update(Time());
    EXPECT_EQ(boss->CurrentAction, 6);
    EXPECT_TRUE(boss->ActionDone);
    boss->Update(Time());
    EXPECT_EQ(boss->CurrentAction, 12);
    boss->Update(Time());
    EXPECT_EQ(boss->CurrentAction, ChainedMaw::Roar);
}

// The rows pin the edges as strict: no beam at exactly 2500, 1750 or 750, the first between 2500
// and 1750, the second below 750. Both flares show whenever the timer runs in the beam attack, and
// the last row shows that a running timer draws nothing during another action.
TEST_F(ChainedMawTest, TheBeamsShineInTheGlowLayerOneAtATimeWithAGapBetween) {
    struct Case {
        int Action;
        float Timer;
        size_t Beams, Flares;
        float Angle;  // of the one beam drawn
    };
    // Two different angles, so the recorded rotation tells which beam was drawn.
    const float first = 0.3f, second = -0.6f;
    const Case cases[] = {{ChainedMaw::Beams, 0.0f, 0, 0, 0.0f},     {ChainedMaw::Beams, 3000.0f, 0, 2, 0.0f},
                          {ChainedMaw::Beams, 2500.0f, 0, 2, 0.0f},  {ChainedMaw::Beams, 2400.0f, 1, 2, first},
                          {ChainedMaw::Beams, 1800.0f, 1, 2, first}, {ChainedMaw::Beams, 1750.0f, 0, 2, 0.0f},
                          {ChainedMaw::Beams, 1000.0f, 0, 2, 0.0f},  {ChainedMaw::Beams, 750.0f, 0, 2, 0.0f},
                          {ChainedMaw::Beams, 700.0f, 1, 2, second}, {ChainedMaw::Beams, 10.0f, 1, 2, second},
                          {ChainedMaw::Volleys, 500.0f, 0, 0, 0.0f}};
    EntityRenderer renderer;
    // The texture's name is what the count below looks for among the recorded draws.
    renderer.FlareGlow = std::make_shared<fw::Texture2D>("flare", 90, 90);
    for (const Case& c : cases) {
        fw::SpriteBatch batch(nullptr);
        batch.SetRecording(true);
        batch.Begin();
        boss->CurrentAction = c.Action;
        boss->BeamTimer = c.Timer;
        boss->BeamAngle1 = first;
        boss->BeamAngle2 = second;
        boss->DrawGlow(batch, renderer);
        batch.End();
        size_t beams = 0, flares = 0;
        for (const auto& d : batch.Recorded()) {
            if (d.Texture == asset::AssetMawBeam) {
                ++beams;
                // The sprite is turned a quarter circle back from the aim: 0.3 is drawn at about
                // -1.27 and -0.6 at about -2.17.
                EXPECT_FLOAT_EQ(d.Rotation, c.Angle - fw::Pi / 2.0f) << c.Timer;
            }
            flares += d.Texture == "flare" ? 1 : 0;
        }
        EXPECT_EQ(beams, c.Beams) << c.Timer;
        EXPECT_EQ(flares, c.Flares) << c.Timer;
    }
}

}  // namespace
}  // namespace game::test
