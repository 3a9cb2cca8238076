// The game itself, headless and in this process: a new game, then the final arena through its door in
// the sky course. The fortress sinks in and speaks; the fight starts when its line closes; a last shot
// of the player's ends it; the defeat saves the slot, the ending fades to black and leads to the
// ending's level, whose scene runs on into the credits. Screenshots go to the test's folder.
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "InProcessRun.h"
#include "combat/RapidShot.h"
#include "dialogue/DialogueBox.h"
#include "dialogue/ScenePieceController.h"
#include "enemies/bosses/FinalFortress.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/AssetNames.h"
#include "names/LevelNames.h"
#include "names/StoryBeat.h"
#include "progress/ProgressRecord.h"
#include "shell/MainGame.h"
#include "shell/SaveFolder.h"
#include "ui/Hud.h"

namespace game {
namespace {

constexpr int ArenaDoor = 91;

class FinalBossRunTest : public test::InProcessRun {
protected:
    FinalBossRunTest() : InProcessRun("enemies-final-boss") {}

    // Closes every line the dialogue box shows, running each line's action as its closing would.
    static void CloseDialogue() {
        DialogueBox& box = *MainGame::DialogueBoxInstance;
        while (!box.Lines.empty()) {
            const int action = box.Lines.front().Action;
            box.Lines.erase(box.Lines.begin());
            if (action >= 0) box.PerformAction(action);
        }
    }
    static bool Talking() { return !MainGame::DialogueBoxInstance->Lines.empty(); }
    std::shared_ptr<FinalFortress> Boss() const {
        const auto& foes = MainGame::CurrentLevel->Foes;
        return foes.empty() ? nullptr : std::dynamic_pointer_cast<FinalFortress>(foes.front());
    }
};

// Kept short for the suite: the descent, the dying phase and the ending's wait are cut short by
// moving the boss's counters on (the unit tests time them in full).
TEST_F(FinalBossRunTest, TheFortressFallsToTheLastShotAndTheEndingLeadsToTheEndingScene) {
    ASSERT_TRUE(StartNewGame(9, true));
    ASSERT_TRUE(EnterLevel(levelname::LevelNameFinalBossRoom, ArenaDoor));
    auto boss = Boss();
    ASSERT_TRUE(boss);
    EXPECT_LT(boss->Position.Y, 0.0f);

    // It sinks in and speaks its one line; closing it starts the fight.
    boss->Position.Y = FinalFortress::ArrivalY - 24.0f;
    ASSERT_TRUE(StepUntil([&] { return Talking(); }, 30));
    EXPECT_EQ(boss->Position.Y, FinalFortress::ArrivalY);
    Screenshot("arrival");
    CloseDialogue();
    EXPECT_GE(boss->ActionIndex, 0);
    EXPECT_TRUE(MainGame::HudInstance->BossBarVisible);
    EXPECT_FALSE(MainGame::PlayerInstance->ControlsLocked);
    Steps(40);
    EXPECT_GT(DrawsOf(asset::AssetFinalFortressBody), 0);
    EXPECT_GT(DrawsOf(asset::AssetFinalFortressFlame), 0);
    EXPECT_EQ(DrawsOf(asset::AssetFinalFortressPodBeam) + DrawsOf(asset::AssetFinalFortressPod), 6);
    Screenshot("fight");

    // The last of its health to a real shot of the player's.
    boss->Health = 1;
    boss->HitFlash = 0.0f;
    MainGame::Projectiles.push_back(
        std::make_shared<RapidShot>(boss->Position + fw::Vector2(-48.0f, 0.0f), fw::Vector2(16.0f, 0.0f), 0));
    ASSERT_TRUE(StepUntil([&] { return boss->Dying > 0; }, 30));
    EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, StoryBeat::StoryEnded);
    EXPECT_TRUE(MainGame::BossDefeatFlag);
    EXPECT_TRUE(MainGame::PlayerInstance->Suspended);
    EXPECT_TRUE(std::filesystem::exists(SaveFolder::SlotPath(MainGame::CurrentSlot)));
    boss->Dying = 15;
    Steps(6);
    EXPECT_FALSE(MainGame::HudVisible);  // hidden at the twentieth dying frame
    boss->Dying = 190;                   // on to the blasts of the second half
    Steps(12);
    Screenshot("dying");
    boss->Dying = 380;
    ASSERT_TRUE(StepUntil([&] { return boss->Dying > FinalFortress::DyingFrames; }, 30));
    Steps(20);
    Screenshot("fade");

    // The ending: its clock moved on to the closing lines and the change of level.
    boss->EndingClock = 10900;
    boss->Dying = 699;
    ASSERT_TRUE(
        StepUntil([&] { return MainGame::CurrentLevelName() == levelname::LevelNameFinale && Playing(); }, 120));
    EXPECT_TRUE(MainGame::PlayerInstance->ControlsLocked);
    // The scene's first lines come once the hero has woken; closing them sets the scene.
    ASSERT_TRUE(StepUntil([&] { return Talking(); }, 200));
    Screenshot("finale");
    CloseDialogue();
    Steps(2);
    EXPECT_TRUE(levelquery::First<ScenePieceController>(*MainGame::CurrentLevel));
}

}  // namespace
}  // namespace game
