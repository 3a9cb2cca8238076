// The game itself, headless and in this process: a new game, then the swarm hall through its door
// in the nest. Walking in past the hall's middle starts the wyrm's scene; its closing line brings the
// wyrm up (a short scene here: it rises, strikes the digger and falls back); the wyrm's fight follows
// with its bar full, the player's heavy shots bring it down, it sheds its body and blows apart and
// leaves the story moved on, its reward and the player free. Screenshots go to the test's folder.
#include <memory>

#include <gtest/gtest.h>

#include "InProcessRun.h"
#include "combat/TripleShotSide.h"
#include "dialogue/DialogueBox.h"
#include "enemies/bosses/BurrowingWyrm.h"
#include "enemies/bosses/ScriptedBoss.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/AssetNames.h"
#include "names/StoryBeat.h"
#include "objects/features/FlyingItemPickup.h"
#include "objects/features/TalkingNpc.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "progress/StoryTriggers.h"
#include "shell/MainGame.h"
#include "ui/Hud.h"

namespace game {
namespace {

constexpr int HallEntryDoor = 96;
constexpr int ShortFightHealth = 30;  // a short fight: a few heavy shots

class WyrmRunTest : public test::InProcessRun {
protected:
    WyrmRunTest() : InProcessRun("enemies-wyrm") {}
};

TEST_F(WyrmRunTest, TheSceneHandsOverToTheWyrmAndHeavyShotsBeatIt) {
    ASSERT_TRUE(StartNewGame(11, true));
    ASSERT_TRUE(EnterLevel("swarm_hall.tmx", HallEntryDoor));
    Level& level = *MainGame::CurrentLevel;
    Player& player = *MainGame::PlayerInstance;
    ProgressRecord& progress = *MainGame::ProgressRecordInstance;
    EXPECT_EQ(progress.StoryProgress, StoryBeat::AtTheSwarmHall) << "the hall's setup readies the fight";
    ASSERT_TRUE(levelquery::First<TalkingNpc>(level));

    // Through the gate, which opens for him coming from its left, and in past the middle of the
    // hall (taken in one step): the first lines of the scene.
    DialogueBox& box = *MainGame::DialogueBoxInstance;
    fw::input::KeyDown(fw::Keys::Right);
    ASSERT_TRUE(StepUntil([&] { return player.Position.X > 460.0f; }, 120)) << "the gate let him through";
    player.Position.X = 880.0f;
    const bool talking = StepUntil([&] { return !box.Lines.empty(); }, 60);
    fw::input::KeyUp(fw::Keys::Right);
    ASSERT_TRUE(talking) << player.Position.X << "," << player.Position.Y;
    EXPECT_EQ(progress.StoryProgress, StoryBeat::SwarmFightStarted);
    Screenshot("arrival");
    box.Lines.clear();
    box.PerformAction(story::trigger::WyrmRisesLine);
    ASSERT_FALSE(level.Foes.empty());
    auto scene = std::dynamic_pointer_cast<ScriptedBoss>(level.Foes.back());
    ASSERT_TRUE(scene);
    EXPECT_TRUE(player.ControlsLocked);
    // A short scene: it comes up most of the way at once, strikes and falls back.
    scene->Actions = {ScriptedBoss::Rise, ScriptedBoss::Strike, ScriptedBoss::Fall};
    scene->Position.Y = 420.0f;

    ASSERT_TRUE(StepUntil([&] { return scene->CurrentAction == ScriptedBoss::Strike; }, 200));
    Screenshot("risen");
    EXPECT_GT(DrawsOf(asset::AssetWyrmHead), 0);
    ASSERT_TRUE(StepUntil([&] { return !levelquery::First<TalkingNpc>(level); }, 200)) << "the strike takes the digger";
    Steps(10);
    Screenshot("strike");
    ASSERT_TRUE(StepUntil([&] { return !scene->Alive; }, 400)) << "the scene ends by its fall";
    auto wyrm = std::dynamic_pointer_cast<BurrowingWyrm>(MainGame::HudInstance->Boss);
    ASSERT_TRUE(wyrm);
    EXPECT_TRUE(MainGame::HudInstance->BossBarVisible);
    EXPECT_FALSE(player.ControlsLocked);

    // The wyrm comes up almost at once here, with little health and a short body to shed; then
    // heavy shots from the side.
    wyrm->Health = ShortFightHealth;
    wyrm->Position.Y = 400.0f;
    wyrm->Actions = {BurrowingWyrm::Rise, BurrowingWyrm::Idle, BurrowingWyrm::Fan};
    wyrm->Segments.erase(wyrm->Segments.begin() + 4, wyrm->Segments.end());
    ASSERT_TRUE(StepUntil([&] { return wyrm->Position.Y <= BurrowingWyrm::RisenY + 20.0f; }, 400)) << wyrm->Position.Y;
    Screenshot("fight");
    ASSERT_TRUE(StepUntil(
        [&] {
            if (wyrm->CurrentAction == BurrowingWyrm::Defeat) return true;
            const float side = wyrm->Position.X < player.Position.X ? -1.0f : 1.0f;
            MainGame::Projectiles.push_back(std::make_shared<TripleShotSide>(
                wyrm->Position + fw::Vector2(-side * 96.0f, 0.0f), fw::Vector2(side * 16.0f, 0.0f)));
            return false;
        },
        120));
    EXPECT_TRUE(player.ControlsLocked);
    EXPECT_EQ(progress.StoryProgress, StoryBeat::SwarmQueenDefeated);
    Steps(30);
    Screenshot("shedding");
    ASSERT_TRUE(StepUntil([&] { return !wyrm->Alive; }, 400));
    Steps(5);
    Screenshot("defeated");
    EXPECT_FALSE(MainGame::HudInstance->BossBarVisible);
    EXPECT_FALSE(player.ControlsLocked);
    EXPECT_TRUE(levelquery::First<FlyingItemPickup>(level)) << "its reward";
    for (const auto& foe : level.Foes) EXPECT_NE(foe, wyrm) << "the foe loop removed the beaten wyrm";
}

}  // namespace
}  // namespace game
