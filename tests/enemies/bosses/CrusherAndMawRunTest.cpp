// The game itself, headless and in this process: a new game, then the gatehouse and the conveyor
// hall. Standing on the gatehouse floor starts the dialogue whose lines drop the crusher in and start
// its fight; it is beaten while it lies stunned. Standing in the conveyor hall starts the maw's
// dialogue; heavy shots bring it down, and its defeat stops the belts. Screenshots go to the test's
// folder for a look.
#include <memory>

#include <gtest/gtest.h>

#include "BossRunSupport.h"
#include "dialogue/DialogueBox.h"
#include "enemies/bosses/ChainedMaw.h"
#include "enemies/bosses/GatehouseCrusher.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/StoryBeat.h"
#include "objects/features/FlyingItemPickup.h"
#include "objects/structures/ConveyorBlock.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "progress/StoryTriggers.h"
#include "shell/MainGame.h"
#include "ui/Hud.h"

namespace game {
namespace {

constexpr int GatehouseDoor = 177;
constexpr int BeamBossDoor = 178;
constexpr float ShotReach = 120.0f;  // the heavy shots start this far from either boss

class CrusherAndMawRunTest : public test::BossRun {
protected:
    CrusherAndMawRunTest() : BossRun("enemies-crusher-maw") {}

    bool HasReward(const Level& level) const {
        for (const auto& object : level.Objects)
            if (dynamic_cast<FlyingItemPickup*>(object.get())) return true;
        return false;
    }

    void BeatTheCrusher() {
        ASSERT_TRUE(EnterLevel("gatehouse.tmx", GatehouseDoor));
        Level& level = *MainGame::CurrentLevel;
        EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, StoryBeat::AtTheGatehouse);
        DialogueBox& box = *MainGame::DialogueBoxInstance;
        ASSERT_TRUE(StepUntil([&] { return !box.Lines.empty(); }, 120));
        EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, StoryBeat::CrusherTalkStarted);
        PutTheLineAway(story::trigger::CrusherDropsInLine);
        ASSERT_FALSE(level.Foes.empty());
        auto boss = std::dynamic_pointer_cast<GatehouseCrusher>(level.Foes.front());
        ASSERT_TRUE(boss);
        MainGame::PlayerInstance->Position.X = 1000.0f;  // closer, for the pictures
        ASSERT_TRUE(StepUntil([&] { return boss->OnGround; }, 200)) << boss->Position.Y;
        Steps(20);
        Screenshot("crusher-landed");
        EXPECT_GT(DrawsOf(asset::AssetCrusherBody), 0);
        box.PerformAction(story::trigger::CrusherFightLine);
        EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, StoryBeat::CrusherFightStarted);
        ASSERT_TRUE(MainGame::HudInstance->BossBarVisible);

        // Stunned by the developer's hand, it takes the shots its armour turned away before.
        Steps(10);
        Screenshot("crusher-fight");
        boss->Health = 8;  // a stunned crusher takes a heavy shot's plain damage, 1
        boss->CurrentAction = GatehouseCrusher::Stunned;
        boss->Frame = 0;
        boss->RepeatCount = 0;
        ASSERT_TRUE(ShootUntilDying(*boss, 60, ShotReach));
        Steps(40);
        Screenshot("crusher-dying");
        ASSERT_TRUE(StepUntil([&] { return !boss->Alive; }, 200));
        Steps(20);
        Screenshot("crusher-defeated");
        EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, GatehouseCrusher::DefeatStoryValue);
        EXPECT_FALSE(MainGame::HudInstance->BossBarVisible);
        EXPECT_FALSE(MainGame::PlayerInstance->ControlsLocked);
        EXPECT_TRUE(HasReward(level));
    }

    void BeatTheMaw() {
        ASSERT_TRUE(EnterLevel("beam_boss.tmx", BeamBossDoor));
        Level& level = *MainGame::CurrentLevel;
        ASSERT_FALSE(level.Foes.empty());
        auto boss = std::dynamic_pointer_cast<ChainedMaw>(level.Foes.front());
        ASSERT_TRUE(boss);
        DialogueBox& box = *MainGame::DialogueBoxInstance;
        ASSERT_TRUE(StepUntil([&] { return !box.Lines.empty(); }, 120));
        EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, ChainedMaw::StoryAtCreation + 1);
        Screenshot("maw-arrival");
        PutTheLineAway(story::trigger::MawFightLine);
        ASSERT_TRUE(MainGame::HudInstance->BossBarVisible);
        MainGame::PlayerInstance->Position.X = 1100.0f;  // closer, for the pictures; still left of the slam line
        Steps(60);                                       // the roar, then the first beam charging
        EXPECT_GE(boss->ActionIndex, 1);
        EXPECT_GT(DrawsOf(asset::AssetMawBody), 0);
        Screenshot("maw-fight");

        boss->Health = 60;
        ASSERT_TRUE(ShootUntilDying(*boss, 60, ShotReach));
        Steps(40);
        Screenshot("maw-dying");
        ASSERT_TRUE(StepUntil([&] { return !boss->Alive; }, 200));
        Steps(30);
        Screenshot("maw-defeated");
        EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, ChainedMaw::DefeatStoryValue);
        EXPECT_FALSE(MainGame::PlayerInstance->ControlsLocked);
        EXPECT_TRUE(HasReward(level));
        for (const auto& object : level.Objects)
            if (auto* belt = dynamic_cast<ConveyorBlock*>(object.get())) {
                EXPECT_EQ(belt->Parameter.X, 0.0f);
            }
    }
};

// The crusher first (its story values come before the maw's), then the maw, in one game.
TEST_F(CrusherAndMawRunTest, TheirDialoguesStartTheFightsAndBothAreBeaten) {
    ASSERT_TRUE(StartNewGame(11, true));
    BeatTheCrusher();
    if (HasFatalFailure()) return;
    BeatTheMaw();
}

}  // namespace
}  // namespace game
