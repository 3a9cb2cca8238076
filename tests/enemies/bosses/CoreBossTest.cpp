// The rider of the travelling arena: the crash-in and landing, hits before the fight, the fight start,
// its actions' counts (fans, missiles, cannon, beam), the bounds' hand-overs with the loop cue, and
// a defeat that ends the other foes and gives the controls back.
#include <memory>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "../EnemyTestSupport.h"
#include "combat/BossOrb.h"
#include "combat/ReboundingBossOrb.h"
#include "combat/SmallBossMissile.h"
#include "dialogue/DialogueBox.h"
#include "dialogue/DialogueScripts.h"
#include "enemies/bosses/CoreBoss.h"
#include "enemies/shooters/BossGunner.h"
#include "fw/Cue.h"
#include "names/StoryBeat.h"
#include "objects/features/ArenaBackdrop.h"
#include "objects/features/SplittingObject.h"
#include "progress/ProgressRecord.h"
#include "progress/StoryTriggers.h"
#include "shell/MainGame.h"
#include "ui/Hud.h"

namespace game::test {
namespace {

// Steps a CoreBoss by hand, one Update per frame, and reads the outcome from the boss, the level's
// lists and the shared MainGame state. Each test starts from a boss high above the arena; those
// that need a landed one set its height and speed themselves, and RunEntry plays a single action
// to its end. Shots are counted by exact type, so a class derived from the one asked for does not
// count, and empty slots are skipped. The projectile list is global, so a count holds for one
// action only if the list was cleared first.
template <class T>
size_t ShotsOfTheCore() {
    size_t n = 0;
    for (const auto& p : MainGame::Projectiles) n += p && typeid(*p) == typeid(T) ? 1 : 0;
    return n;
}

class CoreBossTest : public FoeTest {
protected:
    void SetUp() override {
        FoeTest::SetUp();
        MainGame::HudInstance = std::make_shared<Hud>();
        MainGame::ProgressRecordInstance = std::make_shared<ProgressRecord>();
        AtTheStepTo(StoryBeat::CoreGuardianDefeated);
        // The start lies 1680 above the landing height of 400, so a fall of 140 updates covers 12
        // units per update on average.
        boss = std::make_shared<CoreBoss>(fw::Vector2(192.0f, -1280.0f));
        level->Foes = {boss};
    }
    // Puts the landed boss into a one-entry fight of the action; runs it until it raises ActionDone.
    int RunEntry(int action, int cap = 6000) {
        // Skips the fall: any height above the landing line will do, and 4 is the downward speed
        // that the fight's opening line also gives the boss.
        boss->Position.Y = 300.0f;
        boss->Velocity.Y = 4.0f;
        return RunBossEntry(*boss, action, cap);
    }
    std::shared_ptr<CoreBoss> boss;
};

TEST_F(CoreBossTest, FallsInLandsOnItsHundredFortiethUpdateAndSpeaks) {
    int frames = 0;
    // The cap ends the loop if the boss never lands; the exact count below then fails instead of
    // the test hanging.
    while (boss->Position.Y < CoreBoss::LandY && frames < 500) {
        boss->Update(Time());
        ++frames;
    }
    EXPECT_EQ(frames, 140);
    EXPECT_EQ(boss->Position.Y, 400.0f);
    EXPECT_EQ(DialogueScripts::LastScriptId, 690);
    EXPECT_FALSE(MainGame::Debris.empty()) << "the crash band threw debris";
    // Landing alone must not start the fight: after thirty more updates the boss has not sunk
    // further and its index still says -1, waiting for the dialogue.
    for (int i = 0; i < 30; ++i) boss->Update(Time());
    EXPECT_EQ(boss->Position.Y, 400.0f);
    EXPECT_EQ(boss->ActionIndex, -1);
}

TEST_F(CoreBossTest, HitsCountBeforeTheFightAndTheStartTakesEntryOne) {
    auto shot = AddShot(boss->Position, 5);
    boss->TakeHit(*shot);
    EXPECT_EQ(boss->Health, 745);
    EXPECT_FALSE(shot->Alive);

    boss->Position.Y = 400.0f;
    DialogueBox box;
    box.PerformAction(story::trigger::RiderFightLine);
    EXPECT_EQ(MainGame::HudInstance->Boss, boss);
    EXPECT_EQ(boss->Velocity.Y, 4.0f);
    boss->Update(Time());
    // The first update after the line moves straight on to index 1, so entry 0 is not the opening
    // action.
    EXPECT_EQ(boss->ActionIndex, 1);
}

TEST_F(CoreBossTest, ActionsFireTheirCounts) {
    struct Case {
        int Action;
        size_t Fans, Cannon, Missiles;
    };
    // A rear-fans entry: 2 + 2 + 1 + 2 + 1 fans of nine; a front-fans entry 2 + 1 + 2 + 1 + 2 + 1.
    for (const Case c : {Case{CoreBoss::RearFans, 72, 0, 0}, Case{CoreBoss::FrontFans, 81, 0, 0},
                         Case{CoreBoss::Cannon, 0, 12, 0}, Case{CoreBoss::Missiles, 0, 0, 8}}) {
        MainGame::Projectiles.clear();
        // One boss serves all four cases, so the volley flag left by the case before has to be
        // reset, just as its shots are cleared, or the counts would depend on the order of the
        // cases.
        boss->SecondVolley = false;
        RunEntry(c.Action);
        EXPECT_TRUE(boss->ActionDone) << c.Action;
        EXPECT_EQ(ShotsOfTheCore<BossOrb>(), c.Fans) << c.Action;
        EXPECT_EQ(ShotsOfTheCore<ReboundingBossOrb>(), c.Cannon) << c.Action;
        EXPECT_EQ(ShotsOfTheCore<SmallBossMissile>(), c.Missiles) << c.Action;
    }
}

TEST_F(CoreBossTest, RepositionBecomesTheBeamAtABoundAndTheStoppedLoopCueStartsAgain) {
    auto loop = std::make_shared<fw::Cue>(fw::Cue::Definition{"loop_boss", nullptr, nullptr, true, 1.0f});
    MainGame::BossLoopCue = loop;
    loop->Play();
    loop->Stop();
    ASSERT_TRUE(loop->IsStopped());
    boss->Position.Y = 300.0f;
    boss->Velocity.Y = 4.0f;
    // With a single entry in the list, the raised ActionDone can only lead the next update to
    // Reposition.
    boss->Actions = {CoreBoss::Reposition};
    boss->ActionIndex = 0;
    boss->ActionDone = true;
    boss->Update(Time());
    // Counts the update just made; the same counter runs on through the second loop, so 2000 caps
    // both phases together.
    int frames = 1;
    while (boss->CurrentAction == CoreBoss::Reposition && frames < 500) {
        boss->Update(Time());
        ++frames;
    }
    EXPECT_EQ(boss->CurrentAction, CoreBoss::BeamSweep);
    EXPECT_EQ(boss->Position.Y, CoreBoss::BottomBound);
    EXPECT_TRUE(loop->IsPlaying());
    // The beam sweeps up; the top bound ends its loop and pauses the cue.
    while (!boss->ActionDone && frames < 2000) {
        boss->Update(Time());
        ++frames;
    }
    EXPECT_TRUE(boss->ActionDone);
    EXPECT_TRUE(loop->IsPaused());
}

TEST_F(CoreBossTest, SummonBringsTwoGunnersInFromTheLeft) {
    RunEntry(CoreBoss::Summon);
    size_t gunners = 0;
    for (const auto& foe : level->Foes) gunners += dynamic_cast<BossGunner*>(foe.get()) ? 1 : 0;
    EXPECT_EQ(gunners, 2u);
    EXPECT_GE(boss->Position.Y, 280.0f);
}

TEST_F(CoreBossTest, DefeatEndsTheOtherFoesAndTheControlsComeBack) {
    auto gunner = std::make_shared<BossGunner>(fw::Vector2(400.0f, 300.0f));
    level->Foes.push_back(gunner);
    boss->Position.Y = 400.0f;
    boss->ActionIndex = 0;
    boss->Health = 0;
    boss->Update(Time());
    EXPECT_EQ(boss->Dying, 1);
    EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, StoryBeat::CoreGuardianDefeated);
    EXPECT_FALSE(gunner->Alive);
    EXPECT_FALSE(player->ControlsLocked) << "Die itself leaves the controls";

    // With platforms, they slide off and the one that arrives gives the controls back.
    auto platform = std::make_shared<SplittingObject>(fw::Vector2(800.0f, 416.0f));
    level->Objects = {platform};
    player->OnGround = false;
    // One dying update has already run, so 29 more make thirty.
    for (int i = 0; i < 29; ++i) boss->Update(Time());
    EXPECT_TRUE(player->ControlsLocked) << "locked at blast 30 at the latest";
    const size_t before = MainGame::Debris.size();
    while (boss->Alive) boss->Update(Time());
    EXPECT_EQ(platform->Target.X, 1500.0f);
    // Only the boss is updated in this loop, so the platform never arrives at its target and
    // nothing has released the player yet.
    EXPECT_TRUE(player->ControlsLocked);
    EXPECT_EQ(MainGame::Debris.size() - before, 26u);

    // Without any platform the defeat gives them back itself.
    auto second = std::make_shared<CoreBoss>(fw::Vector2(192.0f, 400.0f));
    level->Objects.clear();
    level->Foes = {second};
    second->ActionIndex = 0;
    second->Health = 0;
    while (second->Alive) second->Update(Time());
    // The lock was still held from the first defeat, so this shows a real release and not just an
    // untouched default.
    EXPECT_FALSE(player->ControlsLocked);
}

}  // namespace
}  // namespace game::test
