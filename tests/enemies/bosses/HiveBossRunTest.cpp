// The game itself, headless and in this process: a new game, then the door from the sentinel hall
// into the shaft. The sinking floor carries the held player down, the boss encounter drops the hive
// mother in, her landing speaks and the closing line starts the fight; heavy shots bring her down,
// she dies through her blasts, the controls come back and her reward sends the player on to the
// bottom of the shaft. Screenshots go to the test's folder for a look.
#include <memory>

#include <gtest/gtest.h>

#include "BossRunSupport.h"
#include "dialogue/DialogueBox.h"
#include "enemies/bosses/HiveMother.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/AcquiredItem.h"
#include "names/AssetNames.h"
#include "names/LevelNames.h"
#include "objects/features/BossEncounter.h"
#include "objects/features/FlyingItemPickup.h"
#include "objects/structures/BackdropFloor.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "progress/StoryTriggers.h"
#include "shell/MainGame.h"
#include "ui/Hud.h"

namespace game {
namespace {

constexpr int ShaftDoor = 137;
constexpr int ShortHiveFightHealth = 75;  // a short fight: three heavy shots

class HiveBossRunTest : public test::BossRun {
protected:
    HiveBossRunTest() : BossRun("enemies-hive-boss") {}
    std::shared_ptr<HiveMother> Boss() const {
        const Level* level = MainGame::CurrentLevel.get();
        if (!level) return nullptr;
        for (const auto& foe : level->Foes)
            if (auto boss = std::dynamic_pointer_cast<HiveMother>(foe)) return boss;
        return nullptr;
    }
};

TEST_F(HiveBossRunTest, TheEncounterDropsHerInTheFightBeatsHerAndTheRewardLeadsDown) {
    ASSERT_TRUE(StartNewGame(7, true));
    ASSERT_TRUE(EnterLevel(levelname::LevelNameEncounterRoom, ShaftDoor));
    Level& level = *MainGame::CurrentLevel;
    Player& player = *MainGame::PlayerInstance;
    auto encounter = levelquery::First<BossEncounter>(level);
    ASSERT_TRUE(encounter);
    EXPECT_TRUE(player.ControlsLocked) << "held on the sinking floor";
    Steps(40);
    Screenshot("descent");
    // On to the end of the descent, to keep the run short: the floor nearly down, the backdrop slow.
    auto floor = levelquery::First<BackdropFloor>(level);
    ASSERT_TRUE(floor);
    floor->Position.Y = -24.0f;
    encounter->BackdropSpeed = BossEncounter::BossSpeed + 0.1f;

    // The encounter brings her in; her first landing speaks and holds her.
    DialogueBox& box = *MainGame::DialogueBoxInstance;
    ASSERT_TRUE(StepUntil([&] { return !box.Lines.empty(); }, 240));
    auto boss = Boss();
    ASSERT_TRUE(boss);
    EXPECT_EQ(level.Foes.front(), boss);
    EXPECT_EQ(boss->ActionIndex, BossFrame::Waiting);
    EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, HiveMother::FightStory);
    Steps(2);
    EXPECT_GT(DrawsOf(asset::AssetHiveSheet), 0);
    Screenshot("arrival");

    // The closing line starts the fight.
    PutTheLineAway(story::trigger::HiveQueenFightLine);
    EXPECT_FALSE(player.ControlsLocked);
    ASSERT_TRUE(MainGame::HudInstance->BossBarVisible);
    EXPECT_EQ(encounter->FoeTimer, 1);
    Steps(50);
    EXPECT_GE(boss->ActionIndex, 1);
    Screenshot("fight");

    // Heavy shots from the player's side until she dies.
    boss->Health = ShortHiveFightHealth;
    ASSERT_TRUE(ShootUntilDying(*boss, 60));
    EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, HiveMother::DefeatStoryValue);
    EXPECT_EQ(encounter->FoeTimer, -1);
    Steps(40);
    EXPECT_TRUE(player.ControlsLocked);
    Screenshot("dying");
    boss->Dying = 130;  // on to her last blast, to keep the run short
    ASSERT_TRUE(StepUntil([&] { return !boss->Alive; }, 60));
    Steps(20);
    Screenshot("defeated");
    EXPECT_FALSE(MainGame::HudInstance->BossBarVisible);
    EXPECT_FALSE(player.ControlsLocked) << "the controls come back";
    for (const auto& foe : level.Foes) EXPECT_NE(foe, boss) << "the foe loop removed her";

    // Her reward starts the encounter's exit; the level changes to the bottom of the shaft.
    auto reward = levelquery::First<FlyingItemPickup>(level);
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->ItemId, AcquiredItem::SpreadGun);
    ASSERT_TRUE(StepUntil([&] { return reward->Landed; }, 120));
    player.Position = reward->Position + fw::Vector2(-32.0f, -32.0f);
    ASSERT_TRUE(StepUntil([&] { return encounter->ExitTimer > 0; }, 30));
    encounter->ExitTimer = BossEncounter::ExitMs - 100;  // the last moments of its five seconds
    ASSERT_TRUE(
        StepUntil([&] { return Playing() && MainGame::CurrentLevelName() == levelname::LevelNameDescentRoom; }, 300));
    if (auto bottomFloor = levelquery::First<BackdropFloor>(*MainGame::CurrentLevel)) bottomFloor->Position.Y = -24.0f;
    Steps(40);
    Screenshot("bottom");
    EXPECT_TRUE(MainGame::PlayerInstance->OnGround) << "down on the floor of the shaft";
    EXPECT_FALSE(MainGame::PlayerInstance->ControlsLocked);
}

}  // namespace
}  // namespace game
