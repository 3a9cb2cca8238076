// The game itself, headless and in this process: a new game, then the gate boss's arena. Standing on
// its floor starts the boss's dialogue; its closing line starts the fight; the player's heavy shots
// bring the boss down, it dies through its blasts and leaves the story moved on and its reward.
// Screenshots go to the test's folder for a look.
#include <memory>

#include <gtest/gtest.h>

#include "BossRunSupport.h"
#include "dialogue/DialogueBox.h"
#include "enemies/bosses/GateBoss.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/StoryBeat.h"
#include "objects/features/FlyingItemPickup.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "progress/StoryTriggers.h"
#include "shell/MainGame.h"
#include "ui/Hud.h"

namespace game {
namespace {

constexpr int DoorToTheGateArena = 132;
constexpr int ShortGateFightHealth = 60;  // a short fight: three heavy shots

class GateBossRunTest : public test::BossRun {
protected:
    GateBossRunTest() : BossRun("enemies-gate-boss") {}
};

TEST_F(GateBossRunTest, TheDialogueStartsTheFightAndHeavyShotsBeatTheBoss) {
    ASSERT_TRUE(StartNewGame(7, true));
    ASSERT_TRUE(EnterLevel("gate_boss.tmx", DoorToTheGateArena));
    Level& level = *MainGame::CurrentLevel;
    ASSERT_FALSE(level.Foes.empty());
    auto boss = std::dynamic_pointer_cast<GateBoss>(level.Foes.front());
    ASSERT_TRUE(boss);
    ASSERT_TRUE(boss->LeftGate && boss->RightGate);

    // Standing on the arena floor, the player hears the boss out; its last line starts the fight.
    DialogueBox& box = *MainGame::DialogueBoxInstance;
    const bool talking = StepUntil([&] { return !box.Lines.empty(); }, 120);
    Screenshot("arrival");
    ASSERT_TRUE(talking) << MainGame::ProgressRecordInstance->StoryProgress << " "
                         << MainGame::PlayerInstance->Position.X << "," << MainGame::PlayerInstance->Position.Y << " "
                         << MainGame::PlayerInstance->OnGround;
    EXPECT_GT(DrawsOf(asset::AssetGateBossSheet), 0);
    Screenshot("arrival");
    boss->Health = ShortGateFightHealth;
    PutTheLineAway(story::trigger::GateBossFightLine);
    EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, StoryBeat::GateBossFightStarted);
    ASSERT_TRUE(MainGame::HudInstance->BossBarVisible);
    Steps(40);
    EXPECT_GE(boss->ActionIndex, 1);
    Screenshot("fight");

    // Heavy shots from the player's side, one every few frames, until it dies.
    Player& player = *MainGame::PlayerInstance;
    ASSERT_TRUE(ShootUntilDying(*boss, 60));
    Steps(40);
    EXPECT_TRUE(player.ControlsLocked);
    Screenshot("dying");
    ASSERT_TRUE(StepUntil([&] { return !boss->Alive; }, 200));
    Steps(30);
    Screenshot("defeated");
    EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, StoryBeat::GateBossDefeated);
    EXPECT_FALSE(MainGame::HudInstance->BossBarVisible);
    EXPECT_FALSE(player.ControlsLocked);
    EXPECT_EQ(boss->LeftGate->Position.Y, GateBoss::GateRestY);
    bool reward = false;
    for (const auto& object : level.Objects) reward = reward || dynamic_cast<FlyingItemPickup*>(object.get());
    EXPECT_TRUE(reward);
    for (const auto& foe : level.Foes) EXPECT_NE(foe, boss) << "the foe loop removed the beaten boss";
}

}  // namespace
}  // namespace game
