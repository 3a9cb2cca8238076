// The game itself, headless and in this process: a new game, then the deep warden's hall through the
// door from the gate boss's arena. Walking in starts the warden's talk; its closing line starts the
// fight; heavy shots bring it down, and its defeat cools the burning pit and leaves its reward.
// Screenshots go to the test's folder for a look.
#include <memory>

#include <gtest/gtest.h>

#include "BossRunSupport.h"
#include "dialogue/DialogueBox.h"
#include "enemies/bosses/DeepWarden.h"
#include "level/CollisionValues.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/StoryBeat.h"
#include "objects/features/ItemPickup.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "progress/StoryTriggers.h"
#include "shell/MainGame.h"
#include "ui/Hud.h"

namespace game {
namespace {

constexpr int DoorToTheWardenHall = 170;
constexpr int BossHealth = 60;  // a short fight: three heavy shots

class DeepWardenRunTest : public test::BossRun {
protected:
    DeepWardenRunTest() : BossRun("enemies-deep-boss") {}

    int HazardCells() const {
        const CollisionGrid& grid = MainGame::CurrentLevel->Collision;
        int n = 0;
        for (int r = 0; r < grid.Rows(); ++r)
            for (int c = 0; c < grid.Columns(); ++c) n += grid(r, c) == collision::Hazard ? 1 : 0;
        return n;
    }
};

TEST_F(DeepWardenRunTest, TheTalkStartsTheFightAndHeavyShotsBeatTheWarden) {
    ASSERT_TRUE(StartNewGame(11, true));
    ASSERT_TRUE(EnterLevel("deep_boss.tmx", DoorToTheWardenHall));
    Level& level = *MainGame::CurrentLevel;
    ASSERT_EQ(level.Foes.size(), 2u);
    auto boss = std::dynamic_pointer_cast<DeepWarden>(level.Foes.front());
    ASSERT_TRUE(boss);
    EXPECT_EQ(level.Foes[1], boss);
    EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, StoryBeat::AtTheDeepGuardian);
    EXPECT_GT(HazardCells(), 0);

    // Walking in from the door, the player hears the warden out; its last line starts the fight.
    DialogueBox& box = *MainGame::DialogueBoxInstance;
    fw::input::KeyDown(fw::Keys::Left);
    const bool talking = StepUntil([&] { return !box.Lines.empty(); }, 240);
    fw::input::KeyUp(fw::Keys::Left);
    Screenshot("arrival");
    ASSERT_TRUE(talking) << MainGame::PlayerInstance->Position.X;
    EXPECT_GT(DrawsOf(asset::AssetDeepWardenBody), 0);
    boss->Health = BossHealth;
    PutTheLineAway(story::trigger::TwinsFightLine);
    ASSERT_TRUE(MainGame::HudInstance->BossBarVisible);
    Steps(60);
    EXPECT_EQ(boss->ActionIndex, 0);
    EXPECT_FALSE(boss->IsAction(DeepWardenAction::Rest));
    Screenshot("fight");
    const bool appeared = StepUntil(
        [&] { return boss->IsAction(DeepWardenAction::Slam) || boss->IsAction(DeepWardenAction::Ring); }, 200);
    EXPECT_TRUE(appeared) << boss->CurrentAction;
    Steps(12);
    Screenshot("attack");

    // Heavy shots from the player's side, one every frame, until it dies.
    Player& player = *MainGame::PlayerInstance;
    ASSERT_TRUE(ShootUntilDying(*boss, 60));
    EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, StoryBeat::DeepGuardianDefeated);
    EXPECT_EQ(HazardCells(), 0);
    Steps(40);
    EXPECT_TRUE(player.ControlsLocked);
    Screenshot("dying");
    // Listed twice, it dies through 300 of its updates: 150 frames.
    ASSERT_TRUE(StepUntil([&] { return !boss->Alive; }, 160));
    Steps(30);
    Screenshot("defeated");
    EXPECT_FALSE(MainGame::HudInstance->BossBarVisible);
    EXPECT_FALSE(player.ControlsLocked);
    int rewards = 0;
    for (const auto& object : level.Objects)
        if (auto shop = std::dynamic_pointer_cast<ItemPickup>(object))
            rewards += shop->ItemId == DeepWarden::RewardOffer;
    EXPECT_EQ(rewards, 1);
    for (const auto& foe : level.Foes) EXPECT_NE(foe, boss) << "the foe loop removed both entries of the beaten boss";
}

}  // namespace
}  // namespace game
