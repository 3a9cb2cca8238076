// The burrowing wyrm and its scripted first appearance, in a small hall (floor at row 11): the wyrm's
// actions with their lengths and what each leaves behind, its hits, the body column, the wall hatches
// it wakes by eighths of its health, its defeat from the first blow to the explosion; and the scene
// that comes before it: immune, played wherever the view is, striking the hall's character and
// handing over to the wyrm with its bar full.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../EnemyTestSupport.h"
#include "combat/ArcingShot.h"
#include "combat/HeavyArcingShot.h"
#include "dialogue/DialogueBox.h"
#include "dialogue/DialogueBoxAlt.h"
#include "enemies/bosses/BurrowingWyrm.h"
#include "enemies/bosses/ScriptedBoss.h"
#include "enemies/contact/DartingHornet.h"
#include "names/AcquiredItem.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "names/StoryBeat.h"
#include "names/TextNames.h"
#include "objects/features/FlyingItemPickup.h"
#include "objects/features/FoeWaveSpawner.h"
#include "objects/features/TalkingNpc.h"
#include "objects/features/TemporarySprite.h"
#include "objects/structures/Shutter.h"
#include "progress/Achievements.h"
#include "progress/ProgressRecord.h"
#include "progress/StorySteps.h"
#include "progress/StoryTriggers.h"
#include "shell/MainGame.h"
#include "ui/Hud.h"

namespace game::test {
namespace {

// Checks the wyrm and its scene by stepping them in fixed frames and reading what they leave in
// the global lists, the HUD, the player and the recent cues. Most tests replace the boss's Actions
// table with the one or two actions they need and let RunAction step it until ActionDone rises. A
// wyrm begins with entry 0 on its first Update and needs no separate start. The scene tests add a
// character and usually begin through the dialogue action, which locks the player; the scene's end
// unlocks him and puts the wyrm in the level.
template <class T>
int Count(const std::vector<std::shared_ptr<Projectile>>& list) {
    int n = 0;
    for (const auto& p : list) n += dynamic_cast<T*>(p.get()) ? 1 : 0;
    return n;
}

class WyrmTest : public FoeTest {
protected:
    // The cue lists and the tint counter are global and outlive a test, so they are emptied here;
    // otherwise CuePlayed could find a sound from an earlier test.
    void SetUp() override {
        FoeTest::SetUp();
        for (int c = 0; c < Columns; ++c) Cell(11, c, 1);
        MainGame::HudInstance = std::make_shared<Hud>();
        MainGame::ProgressRecordInstance = std::make_shared<ProgressRecord>();
        AtTheStepTo(StoryBeat::SwarmQueenDefeated);
        MainGame::AchievementsInstance = std::make_shared<Achievements>();
        MainGame::DialogueBoxInstance = std::make_shared<DialogueBox>();
        MainGame::DialogueBoxAltInstance = std::make_shared<DialogueBoxAlt>();
        MainGame::RecentCueNames.clear();
        MainGame::RecentCueFrames.clear();
        MainGame::TintCounter3 = 0;
        player->Position = {200.0f, 576.0f};
    }
    // The default height of 720 is the buried position; tests that need the wyrm already risen
    // pass 350.
    std::shared_ptr<BurrowingWyrm> AddWyrm(fw::Vector2 at = {600.0f, 720.0f}) {
        auto wyrm = std::make_shared<BurrowingWyrm>(at);
        level->Foes.push_back(wyrm);
        return wyrm;
    }
    // Runs until the running action raises ActionDone (or the cap); the frames it took.
    template <class B>
    int RunAction(B& boss, int cap = 3000) {
        int frames = 0;
        // The flag is looked at only after an Update. It may still be raised from the action
        // before, and testing it first would return without running anything.
        do {
            boss.Update(Time());
            ++frames;
        } while (!boss.ActionDone && frames < cap && boss.Alive);
        return frames;
    }
};

// ---- The wyrm's actions ----------------------------------------------------------------------------

TEST_F(WyrmTest, EachActionTakesItsTimeAndLeavesItsShotsAndHornets) {
    // One row per action: the height it starts from, the exact number of frames, what it leaves in
    // the lists, and the height it ends at. A step ends on the first frame that reaches its time:
    // six frames of 16 ms make 96, short of 100, so a 100 ms step needs a seventh.
    struct Case {
        int action;
        float startY;
        int frames;
        int shots;
        int hornets;
        float endY;
    };
    // 16 ms frames: a 100 ms step takes 7 frames, 120 ms 8, 130 ms 9, 150 ms 10, 25 ms 2, 1000 ms 63.
    const Case cases[] = {
        {BurrowingWyrm::Pause, 350.0f, 14, 0, 0, 350.0f},   {BurrowingWyrm::Idle, 350.0f, 35, 0, 0, 350.0f},
        {BurrowingWyrm::Fan, 350.0f, 54, 5, 0, 350.0f},     {BurrowingWyrm::Brood, 350.0f, 248, 0, 14, 350.0f},
        {BurrowingWyrm::Volley, 350.0f, 470, 8, 0, 350.0f}, {BurrowingWyrm::Rise, 720.0f, 54, 0, 0, 350.0f},
        {BurrowingWyrm::Dive, 350.0f, 54, 0, 0, 720.0f},    {BurrowingWyrm::Shudder, 350.0f, 64, 0, 0, -1.0f},
        {BurrowingWyrm::Burrow, 720.0f, 126, 0, 0, 720.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // Foes and shots of the previous row would be counted again, so each row starts with empty
        // lists.
        level->Foes.clear();
        ClearLiveLists();
        auto wyrm = AddWyrm({600.0f, c.startY});
        wyrm->Actions = {c.action, BurrowingWyrm::Pause};
        EXPECT_EQ(RunAction(*wyrm), c.frames);
        EXPECT_EQ(wyrm->Frame, 0) << "an ended action leaves frame 0";
        EXPECT_EQ(Count<ArcingShot>(MainGame::Projectiles), c.shots);
        // The wyrm itself is in the list, hence the one taken off.
        EXPECT_EQ(static_cast<int>(level->Foes.size()) - 1, c.hornets);
        // A negative height means the row makes no claim about where the action ends; only the
        // shudder uses it.
        if (c.endY >= 0.0f) {
            EXPECT_EQ(wyrm->Position.Y, c.endY);
        }
    }
}

TEST_F(WyrmTest, TheVolleyRisesInSpeedAndTheFansAlternateAlongTheFacing) {
    auto wyrm = AddWyrm({600.0f, 350.0f});
    player->Position = {1000.0f, 576.0f};  // right of it
    wyrm->Actions = {BurrowingWyrm::Volley};
    RunAction(*wyrm);
    // The list keeps the order of firing, so the speeds show both the count of eight and the
    // steady rise by 2 from 7 to 21.
    std::vector<float> speeds;
    for (const auto& p : MainGame::Projectiles) speeds.push_back(p->Velocity.X);
    EXPECT_EQ(speeds, (std::vector<float>{7, 9, 11, 13, 15, 17, 19, 21}));
    // The speed goes back to its first value at the end; without that the next volley would start
    // from where this one stopped.
    EXPECT_EQ(wyrm->ShotSpeed, BurrowingWyrm::FirstShotSpeed);
    EXPECT_GT(MainGame::Debris.size(), 100u) << "the volley's sparks";

    MainGame::Projectiles.clear();
    player->Position = {100.0f, 576.0f};  // now left of it: the fans point left
    // The same wyrm is used again, so its facing has to follow the player's new side: every fan
    // velocity checked below has a negative X.
    wyrm->Actions = {BurrowingWyrm::Fan};
    wyrm->ActionDone = true;
    RunAction(*wyrm);
    ASSERT_EQ(MainGame::Projectiles.size(), 5u);
    EXPECT_EQ(MainGame::Projectiles[0]->Velocity, fw::Vector2(-15.0f, -8.0f)) << "pattern A first";
    EXPECT_TRUE(CuePlayed(cue::CueWyrmFan));
    MainGame::Projectiles.clear();
    // Raising the flag makes the table of one entry begin the fan again. The pattern choice is
    // kept on the wyrm between runs, which is why the second fan differs from the first.
    wyrm->ActionDone = true;
    RunAction(*wyrm);
    ASSERT_EQ(MainGame::Projectiles.size(), 5u);
    EXPECT_EQ(MainGame::Projectiles[0]->Velocity, fw::Vector2(-14.0f, -6.0f)) << "then pattern B";
}

TEST_F(WyrmTest, RisingTintsTheScreenGreenAndBurrowingFollowsThePlayersHalf) {
    auto wyrm = AddWyrm();
    wyrm->Actions = {BurrowingWyrm::Rise};
    // One frame is enough, as the tint, both cues and the dust all come with the start of the
    // rise.
    wyrm->Update(Time());
    EXPECT_GE(MainGame::TintCounter3, 30);
    EXPECT_LT(MainGame::TintCounter3, 80);
    EXPECT_TRUE(CuePlayed(cue::CueWyrmRise));
    EXPECT_TRUE(CuePlayed(cue::CueWyrmRumble));
    EXPECT_EQ(MainGame::Debris.size(), 18u) << "nine points of dust, two pieces each";

    // The two positions lie on either side of the dividing line: at 1022 the wyrm comes up near
    // 1470, at 1021 near 600. A fresh wyrm starts from 900 each time, so neither result can be a
    // position it already had.
    for (const float playerX : {1022.0f, 1021.0f}) {
        auto burrower = std::make_shared<BurrowingWyrm>(fw::Vector2(900.0f, 720.0f));
        burrower->Actions = {BurrowingWyrm::Burrow};
        player->Position.X = playerX;
        RunAction(*burrower);
        EXPECT_NEAR(burrower->Position.X, playerX > 1021.0f ? 1470.0f : 600.0f, 40.0f) << playerX;
    }
}

TEST_F(WyrmTest, AValueWithNoActionMovesTheTableOnWithALogLine) {
    auto wyrm = AddWyrm({600.0f, 350.0f});
    // The number 9 uses up one frame and raises ActionDone itself, so the very next Update reaches
    // Idle.
    wyrm->Actions = {9, BurrowingWyrm::Idle};
    wyrm->Update(Time());
    EXPECT_EQ(wyrm->CurrentAction, 9);
    EXPECT_TRUE(wyrm->ActionDone);
    wyrm->Update(Time());
    EXPECT_EQ(wyrm->CurrentAction, BurrowingWyrm::Idle);
}

// ---- Hits, contact and the wall hatches --------------------------------------------------------------

TEST_F(WyrmTest, EveryShotHurtsFromTheFirstFrameAtJustUnderOnePointThreeTimesItsDamage) {
    // The product is cut down to a whole number. Because the factor lies just under 1.3, a damage
    // of 10 gives 12 and not 13, and 20 gives 25 and not 26.
    const int damages[][2] = {{1, 1}, {2, 2}, {3, 3}, {4, 5}, {5, 6}, {7, 9}, {10, 12}, {20, 25}};
    for (const auto& d : damages) EXPECT_EQ(BurrowingWyrm::ScaledDamage(d[0]), d[1]) << d[0];

    auto wyrm = AddWyrm();
    // An index of -1 means no action has begun. The wyrm can be hurt even then, unlike a boss that
    // must first be started.
    ASSERT_EQ(wyrm->ActionIndex, -1);
    auto shot = AddShot(wyrm->Position + fw::Vector2(40.0f, 0.0f), 10);
    wyrm->TakeHit(*shot);
    // 150 less the scaled 12.
    EXPECT_EQ(wyrm->Health, 138);
    EXPECT_EQ(wyrm->HitFlash, 60.0f);
    EXPECT_FALSE(shot->Alive);
    EXPECT_TRUE(CuePlayed(cue::CueFoeHit));

    wyrm->Health = 0;
    auto late = AddShot(wyrm->Position, 10);
    wyrm->TakeHit(*late);
    EXPECT_TRUE(late->Alive) << "a beaten wyrm lets shots through";
}

TEST_F(WyrmTest, TheRisenBodyIsAColumnThatThrowsThePlayerAwayFromTheHallsMiddle) {
    // The rows at 647 and 648 fix the half width of the column: 47 units from the wyrm's centre
    // hurts, 48 does not. The rows at 500 and 720 show that a body not fully risen hurts nobody by
    // the column.
    struct Case {
        float wyrmX, wyrmY, playerCentreX;
        bool hurt;
        float knockX;
    };
    const Case cases[] = {
        {600.0f, 350.0f, 600.0f, true, 10.0f}, {600.0f, 350.0f, 647.0f, true, 10.0f},
        {600.0f, 350.0f, 648.0f, false, 0.0f}, {1470.0f, 350.0f, 1440.0f, true, -10.0f},
        {600.0f, 500.0f, 600.0f, false, 0.0f}, {600.0f, 720.0f, 600.0f, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wyrmX + c.wyrmY + c.playerCentreX);
        // A new player for each row, so that neither the hit nor the push of the row before can
        // affect this one. The global instance is replaced as well, since the wyrm is not handed
        // the player.
        player = std::make_shared<Player>();
        MainGame::PlayerInstance = player;
        // Position is the left edge and the player's centre lies 32 to the right of it, so the
        // column is measured against his centre.
        player->Position = {c.playerCentreX - 32.0f, 64.0f};  // far above: height does not count
        const int before = player->Health;
        auto wyrm = std::make_shared<BurrowingWyrm>(fw::Vector2(c.wyrmX, c.wyrmY));
        wyrm->Actions = {BurrowingWyrm::Idle};
        wyrm->Update(Time());
        EXPECT_EQ(player->Health, c.hurt ? before - 2 : before);
        if (c.hurt) {
            // Only the direction is compared, not the strength: to the right for the wyrm at 600,
            // to the left for the one at 1470.
            EXPECT_EQ(player->Velocity.X > 0.0f, c.knockX > 0.0f);
        }
    }
}

TEST_F(WyrmTest, ItsHeadTouchingThePlayerCostsHimTwo) {
    player = std::make_shared<Player>();
    MainGame::PlayerInstance = player;
    const int before = player->Health;
    BurrowingWyrm wyrm(fw::Vector2(600.0f, 720.0f));
    wyrm.TouchPlayer();
    EXPECT_EQ(player->Health, before - 2);
}

TEST_F(WyrmTest, FallingHealthWakesOneHatchPerEighthThenEveryHatchLeft) {
    // Six hatches for five single wakings, so one is left over for the last stage to open.
    std::vector<std::shared_ptr<FoeWaveSpawner>> hatches;
    for (int i = 0; i < 6; ++i) {
        hatches.push_back(
            std::make_shared<FoeWaveSpawner>(fw::Vector2(200.0f + 150.0f * static_cast<float>(i), 128.0f)));
        level->Objects.push_back(hatches.back());
    }
    auto awake = [&] {
        int n = 0;
        for (const auto& h : hatches) n += h->Dormant() ? 0 : 1;
        return n;
    };
    auto sprites = [&] {
        int n = 0;
        for (const auto& o : level->Objects) n += dynamic_cast<TemporarySprite*>(o.get()) ? 1 : 0;
        return n;
    };
    auto wyrm = AddWyrm({600.0f, 350.0f});
    wyrm->Actions = {BurrowingWyrm::Idle};
    wyrm->Update(Time());
    EXPECT_EQ(awake(), 0);
    wyrm->Health = 108;  // 108 / 18 = 6: not below the sixth eighth yet
    wyrm->Update(Time());
    EXPECT_EQ(awake(), 0);
    // An eighth of 150 is 18 in whole numbers, and 107 is the first value below 6 times 18, so the
    // stage falls to 5 and one hatch wakes.
    wyrm->Health = 107;
    wyrm->Update(Time());
    EXPECT_EQ(wyrm->SpawnerStage, 5);
    EXPECT_EQ(awake(), 1);
    EXPECT_EQ(sprites(), 1);
    EXPECT_TRUE(CuePlayed(cue::CueWyrmWake));
    wyrm->Update(Time());
    EXPECT_EQ(awake(), 1) << "one hatch per step";

    // 20 is below 90, 72, 54 and 36 but not below 18. The stage therefore goes from 5 to 1 in four
    // frames and stays there for the other two.
    wyrm->Health = 20;  // one stage per frame down to the last, then every hatch
    for (int i = 0; i < 6; ++i) wyrm->Update(Time());
    EXPECT_EQ(wyrm->SpawnerStage, 1);
    EXPECT_EQ(awake(), 6);
    EXPECT_EQ(sprites(), 5) << "five steps with a picture each; the last stage opens the rest without";
}

TEST_F(WyrmTest, AWyrmOfTinyHealthStillCountsItsEighths) {
    MainGame::BossHealthOverrides[kind::KindBurrowingWyrm] = 5;
    auto wyrm = AddWyrm({600.0f, 350.0f});
    // The override has done its work once the wyrm is built, and clearing it at once keeps it from
    // any wyrm built later.
    MainGame::BossHealthOverrides.clear();
    ASSERT_EQ(wyrm->MaxHealth, 5);
    wyrm->Actions = {BurrowingWyrm::Idle};
    wyrm->Health = 3;
    for (int i = 0; i < 5; ++i) wyrm->Update(Time());  // an eighth of 5 is taken as 1, not 0
    // With an eighth of 1, a health of 3 is below 6, 5 and 4 but not below 3, so three of the five
    // frames lower the stage and the others change nothing.
    EXPECT_EQ(wyrm->SpawnerStage, 3);
}

// ---- The defeat -----------------------------------------------------------------------------------

TEST_F(WyrmTest, DieOnceFreezesTheHallAndEndsEveryOtherFoeTwice) {
    auto wyrm = AddWyrm({600.0f, 350.0f});
    auto other = std::make_shared<CountingFoe>();
    level->Foes.push_back(other);
    auto shot = AddShot({300.0f, 300.0f}, 1);
    wyrm->Die();
    EXPECT_EQ(wyrm->CurrentAction, BurrowingWyrm::Defeat);
    EXPECT_TRUE(player->ControlsLocked);
    // Die leaves the story where it was; the same value is checked again after the explosion in
    // the full defeat test.
    EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, StoryBeat::SwarmQueenDefeated);
    // Die is called twice on every other foe, so a foe's own Die must bear being repeated.
    EXPECT_EQ(other->Deaths, 2);
    EXPECT_FALSE(shot->Alive);
    EXPECT_TRUE(MainGame::AchievementsInstance->IsUnlocked(Achievement::BurrowingWyrmDefeated));
    // The story is moved on by hand so that a second Die writing any progress of its own would
    // show up below.
    story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, StoryBeat::WickGaveHisGift);
    wyrm->Die();
    EXPECT_EQ(other->Deaths, 2) << "a second Die does nothing";
    EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, StoryBeat::WickGaveHisGift);
}

TEST_F(WyrmTest, ABlowThatEndsAnActionStillLeadsIntoTheDefeat) {
    auto wyrm = AddWyrm({600.0f, 350.0f});
    wyrm->Actions = {BurrowingWyrm::Pause, BurrowingWyrm::Idle};
    // The pause lasts 14 frames, so 13 leave it one frame short. The next Update then both ends it
    // and finds the health at 0.
    for (int i = 0; i < 13; ++i) wyrm->Update(Time());
    wyrm->Health = 0;
    wyrm->Update(Time());  // the pause ends and the wyrm dies in the same frame
    ASSERT_TRUE(wyrm->ActionDone);
    ASSERT_EQ(wyrm->CurrentAction, BurrowingWyrm::Defeat);
    wyrm->Update(Time());
    // ActionDone is still raised here, which would normally bring in the next entry, Idle. The
    // defeat has to win over the table, or the wyrm would go on fighting with no health.
    EXPECT_EQ(wyrm->CurrentAction, BurrowingWyrm::Defeat) << "the table does not take it back";
}

TEST_F(WyrmTest, TheDefeatClimbsOutShedsTenSegmentsAndExplodesWithItsReward) {
    auto wyrm = AddWyrm({600.0f, 720.0f});
    auto hornet = std::make_shared<DartingHornet>(fw::Vector2(800.0f, 300.0f));
    level->Foes.push_back(hornet);
    // Three shutters, all opening right: one left of the middle and two right of it, so the test
    // can tell the first one past the middle from simply any on that side.
    auto near = std::make_shared<Shutter>(fw::Vector2(640.0f, 512.0f));
    auto far = std::make_shared<Shutter>(fw::Vector2(1600.0f, 512.0f));
    auto farther = std::make_shared<Shutter>(fw::Vector2(1800.0f, 512.0f));
    for (const auto& s : {near, far, farther}) {
        s->Side = Shutter::OpenRight;
        level->Objects.push_back(s);
    }
    MainGame::HudInstance->BossBarVisible = true;
    wyrm->Health = 0;
    wyrm->Update(Time());  // the first frame takes Pause, then the death test calls Die
    ASSERT_EQ(wyrm->CurrentAction, BurrowingWyrm::Defeat);
    // Die has already ended the hornet. Bringing it back shows that the explosion ends foes by
    // itself and does not rely on that earlier pass.
    hornet->Alive = true;  // a foe that came after the blow
    int frames = 0;
    while (wyrm->Position.Y > BurrowingWyrm::RisenY && frames < 200) {
        wyrm->Update(Time());
        ++frames;
    }
    // The climb is 370 units; at 4 a frame that is 92.5, so the 93rd frame reaches the top.
    EXPECT_EQ(frames, 93) << "4 units a frame from 720 up to 350";
    EXPECT_EQ(wyrm->Segments.size(), 10u);
    int shed = 0;
    // The frame count runs on from the climb, so the limit of 1000 covers the whole defeat.
    while (wyrm->Alive && frames < 1000) {
        const size_t before = wyrm->Segments.size();
        wyrm->Update(Time());
        // Counts the frames in which the list got shorter. Ten such frames for ten segments mean
        // they go one at a time.
        shed += wyrm->Segments.size() < before ? 1 : 0;
        ++frames;
    }
    EXPECT_EQ(shed, 10);
    EXPECT_FALSE(wyrm->Alive);
    EXPECT_FALSE(hornet->Alive) << "the explosion ends every foe";
    EXPECT_FALSE(MainGame::HudInstance->BossBarVisible);
    EXPECT_FALSE(player->ControlsLocked);
    EXPECT_EQ(near->Side, Shutter::OpenRight);
    EXPECT_EQ(far->Side, Shutter::OpenLeft) << "the first shutter past the middle turns";
    EXPECT_EQ(farther->Side, Shutter::OpenRight);
    EXPECT_TRUE(CuePlayed(cue::CueWyrmExplode));
    EXPECT_TRUE(CuePlayed(cue::CueBossDefeat));
    std::shared_ptr<FlyingItemPickup> reward;
    for (const auto& o : level->Objects)
        if (auto r = std::dynamic_pointer_cast<FlyingItemPickup>(o)) reward = r;
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->ItemId, AcquiredItem::ScatterGun);
    EXPECT_GT(reward->Parameter.X, 0.0f) << "beaten left of 1040, the reward flies right";
    EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, StoryBeat::SwarmQueenDefeated);
}

// ---- The scripted first appearance -----------------------------------------------------------------

class SceneTest : public WyrmTest {
protected:
    // The character must be in the level's objects, since that is where the strike looks for its
    // target; the player stands to the left of him.
    void SetUp() override {
        WyrmTest::SetUp();
        npc = std::make_shared<TalkingNpc>();
        npc->Position = {1184.0f, 448.0f};
        level->Objects.push_back(npc);
        player->Position = {940.0f, 576.0f};
    }
    // The scene is started the way the game starts it, by the talk's action. A helper with a
    // result cannot use the ASSERT macros, so it returns null on an empty list and leaves the
    // caller to stop the test.
    std::shared_ptr<ScriptedBoss> SceneFromTheDialogue() {
        DialogueBox box;
        box.PerformAction(story::trigger::WyrmRisesLine);
        EXPECT_TRUE(player->ControlsLocked);
        EXPECT_FALSE(level->Foes.empty());
        return level->Foes.empty() ? nullptr : std::dynamic_pointer_cast<ScriptedBoss>(level->Foes.back());
    }
    std::shared_ptr<TalkingNpc> npc;
};

TEST_F(SceneTest, TheSceneIsImmunePlaysOffViewAndHandsOverToTheWyrmWithItsBarFull) {
    auto scene = SceneFromTheDialogue();
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->Position, fw::Vector2(1400.0f, 720.0f));
    EXPECT_TRUE(scene->RunsOffView()) << "its scene plays wherever the view is";
    auto shot = AddShot(scene->Position, 50);
    scene->TakeHit(*shot);
    scene->TouchPlayer();
    EXPECT_EQ(scene->Health, 300);
    EXPECT_TRUE(shot->Alive);
    EXPECT_EQ(player->Health, Player().Health);
    // The trial shot flew through unharmed and is still in the list; left there, it would be
    // included in the check of directions below.
    MainGame::Projectiles.clear();

    int frames = 0;
    int altLinesSeen = 0;
    int shots = 0;
    bool allLeft = true;
    while (scene->Alive && frames < 5000) {
        scene->Update(Time());
        ++frames;
        if (!MainGame::DialogueBoxAltInstance->Lines.empty()) {
            ++altLinesSeen;
            // Clearing the line at once means a frame that finds lines is a line newly said, so
            // the count at the end is the number of times the scene spoke.
            if (altLinesSeen == 1) MainGame::DialogueBoxAltInstance->Lines.clear();  // read and put away
        }
        for (const auto& p : MainGame::Projectiles) {
            allLeft = allLeft && p->Velocity.X < 0.0f;
            shots += dynamic_cast<HeavyArcingShot*>(p.get()) ? 1 : 0;
        }
        // Emptied every frame so that each shot is counted once, in the frame it was fired.
        MainGame::Projectiles.clear();
        EXPECT_EQ(scene->Health, 300);
    }
    ASSERT_FALSE(scene->Alive) << "the scene ended by its fall";
    EXPECT_EQ(altLinesSeen, 1) << "its line comes once, at the end of the first rise";
    EXPECT_EQ(shots, 58) << "two sprays of 29";
    EXPECT_TRUE(allLeft) << "it never turns";
    EXPECT_FALSE(npc->Alive) << "the strike took the character";
    EXPECT_TRUE(CuePlayed(cue::CueWyrmDive));
    EXPECT_EQ(scene->Position.Y, ScriptedBoss::GroundY);

    // The wyrm is added at the back of the list when the scene falls, in the buried position and
    // away from where the scene stood.
    auto wyrm = std::dynamic_pointer_cast<BurrowingWyrm>(level->Foes.back());
    ASSERT_TRUE(wyrm);
    EXPECT_EQ(wyrm->Position, fw::Vector2(600.0f, 720.0f));
    EXPECT_EQ(MainGame::HudInstance->Boss, wyrm);
    EXPECT_TRUE(MainGame::HudInstance->BossBarVisible);
    EXPECT_EQ(MainGame::HudInstance->BossName, text::TextBossNameWyrm);
    EXPECT_EQ(MainGame::HudInstance->BossMaxHealth, 150.0f);
    EXPECT_FALSE(player->ControlsLocked);

    // A second wyrm would be put at the back of the list, so an unchanged last entry shows that
    // the handover does not repeat.
    scene->Die();
    EXPECT_EQ(level->Foes.back(), wyrm) << "the wyrm comes once";
}

// The scene's sprays come down where the held player stands: none of them hurts him while it plays,
// and once it is over he moves and can be hurt again.
TEST_F(SceneTest, ThePlayerItHoldsIsHitByNoneOfItsShotsUntilItEnds) {
    auto scene = SceneFromTheDialogue();
    ASSERT_TRUE(scene);
    const int health = player->Health;
    // Places a shot at the player's centre and runs it for one frame. It tests for contact in its
    // own Update, so it need not be in the game's list; the result tells whether it survived.
    auto shotAtHim = [&] {
        HeavyArcingShot shot(player->Position + fw::Vector2(32.0f, 32.0f), fw::Vector2(-6.0f, 1.0f));
        shot.Update(Time());
        return shot.Alive;
    };
    scene->Update(Time());
    EXPECT_TRUE(player->Scripted) << "held as a script holds him";
    EXPECT_FALSE(shotAtHim()) << "the shot still breaks on him";
    EXPECT_EQ(player->Health, health);
    // A hit would have started the time of invulnerability. At 0, the unchanged health comes from
    // the hold and not from an earlier blow.
    EXPECT_EQ(player->Invulnerable, 0) << "no hit was taken";

    scene->Die();
    EXPECT_FALSE(player->Scripted);
    EXPECT_FALSE(player->ControlsLocked);
    shotAtHim();
    EXPECT_EQ(player->Health, health - HeavyArcingShot::ShotDamage) << "after the scene, shots hurt again";
}

TEST_F(SceneTest, AStrikeWithNoCharacterStillSoundsAndEmptiesTheSecondBox) {
    // The character from SetUp is removed, so the strike finds nobody; its sound and the emptying
    // of the second box must not depend on finding one.
    level->Objects.clear();
    auto scene = std::make_shared<ScriptedBoss>(fw::Vector2(1210.0f, 490.0f));
    scene->Actions = {ScriptedBoss::Strike, ScriptedBoss::Pause};
    MainGame::DialogueBoxAltInstance->AddLine("Wick", "Over here!", {1200.0f, 456.0f});
    // A 40 ms step takes three frames of 16 ms, so the seven steps need 21; the rest of the limit
    // is room for the approach.
    EXPECT_LT(RunAction(*scene), 60) << "seven 40 ms steps after a short approach";
    EXPECT_TRUE(CuePlayed(cue::CueWyrmStrike));
    EXPECT_TRUE(MainGame::DialogueBoxAltInstance->Lines.empty());
}

// The table simply wraps through its three actions. After 2000 frames the single foe in the level
// shows that no wyrm was added either, as the handover belongs to the scene's end.
TEST_F(SceneTest, ATableWithoutTheFallNeverEndsTheScene) {
    auto scene = std::make_shared<ScriptedBoss>(fw::Vector2(1400.0f, 720.0f));
    scene->Actions = {ScriptedBoss::Pause, ScriptedBoss::Shake, ScriptedBoss::Rattle};
    level->Foes.push_back(scene);
    for (int i = 0; i < 2000; ++i) scene->Update(Time());
    EXPECT_TRUE(scene->Alive);
    EXPECT_EQ(level->Foes.size(), 1u);
    EXPECT_TRUE(player->ControlsLocked == false) << "only the dialogue action locks them";
}

TEST_F(SceneTest, WithNoPlayerLevelBarOrCameraBothStillRunToTheirEnds) {
    auto scene = std::make_shared<ScriptedBoss>(fw::Vector2(1400.0f, 700.0f));
    scene->Actions = {ScriptedBoss::Strike, ScriptedBoss::Rise, ScriptedBoss::Fall};
    auto wyrm = std::make_shared<BurrowingWyrm>(fw::Vector2(600.0f, 400.0f));
    wyrm->Actions = {BurrowingWyrm::Brood};
    // Taken away only after both bosses are built, so it is the running code that has to cope with
    // each missing instance. The test's own pointers keep the bosses alive without a level.
    MainGame::PlayerInstance = nullptr;
    MainGame::CurrentLevel = nullptr;
    MainGame::HudInstance = nullptr;
    MainGame::CameraInstance = nullptr;
    MainGame::DialogueBoxAltInstance = nullptr;
    MainGame::AchievementsInstance = nullptr;
    MainGame::ProgressRecordInstance = nullptr;
    for (int i = 0; i < 1000 && scene->Alive; ++i) scene->Update(Time());
    EXPECT_FALSE(scene->Alive);
    // 100 frames stop short of the 248 a whole brood takes, so the blow below lands while hornets
    // are being made with no level to hold them.
    for (int i = 0; i < 100; ++i) wyrm->Update(Time());
    wyrm->Health = 0;
    for (int i = 0; i < 1000 && wyrm->Alive; ++i) wyrm->Update(Time());
    EXPECT_FALSE(wyrm->Alive);
}

}  // namespace
}  // namespace game::test
