// The game itself, headless and in this process: the core rider's arena entered from the lift hall.
// The rider lands and speaks, the fight starts; with the rider beaten while the player stands on a
// platform, the platforms slide off to the right and the one under him carries him out of the arena's
// open side into the room where the ride goes on, alive and with every life he had.
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "InProcessRun.h"
#include "combat/TripleShotSide.h"
#include "dialogue/DialogueBox.h"
#include "dialogue/DialogueBoxAlt.h"
#include "enemies/bosses/CoreBoss.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/LevelNames.h"
#include "names/StoryBeat.h"
#include "objects/features/SplittingObject.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "progress/StorySteps.h"
#include "shell/MainGame.h"
#include "ui/Hud.h"

namespace game {
namespace {

constexpr int DoorToTheRiderArena = 135;              // the lift hall's door into the arena
constexpr int FightStory = StoryBeat::SentToTheCore;  // the story while the rider waits
constexpr int LandingFrames = 900;                    // it drops in from far above and speaks
constexpr int SlideOutFrames = 900;                   // the dying blasts, then the slide out of the arena
constexpr float PlayerHeight = 64.0f;
constexpr float DropOnto = 8.0f;  // world units above the platform he is let fall from

class CoreRiderRunTest : public test::InProcessRun {
protected:
    CoreRiderRunTest() : InProcessRun("enemies-core-rider") {}
    static bool Talking() {
        return !MainGame::DialogueBoxInstance->Lines.empty() ||
               (MainGame::DialogueBoxAltInstance && !MainGame::DialogueBoxAltInstance->Lines.empty());
    }
    // Plays on, reading every line shown with the action key, until `done` or the frames run out.
    bool PlayReadingUntil(const std::function<bool()>& done, int limit) {
        for (int n = 0; n < limit && !done(); ++n) {
            if (Talking()) Tap(fw::Keys::Space);
            game.Step();
        }
        return done();
    }
};

TEST_F(CoreRiderRunTest, ThePlatformCarriesThePlayerOutOfTheBeatenRidersArena) {
    ASSERT_TRUE(StartNewGame(17));
    story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, FightStory);
    ASSERT_TRUE(EnterLevel(levelname::LevelNameCoreBossRoom, DoorToTheRiderArena));
    Level& level = *MainGame::CurrentLevel;
    std::shared_ptr<CoreBoss> rider;
    for (const auto& foe : level.Foes)
        if (!rider) rider = std::dynamic_pointer_cast<CoreBoss>(foe);
    ASSERT_TRUE(rider);
    {
        const Unseen unseen(game);
        ASSERT_TRUE(
            PlayReadingUntil([] { return MainGame::HudInstance->BossBarVisible && !Talking(); }, LandingFrames));
    }
    Steps(2);  // frames with pixels for the picture
    Screenshot("fight");

    // Only time: he stands on the platform that hangs still over the arena's middle.
    const auto platform = levelquery::First<SplittingObject>(level);
    ASSERT_TRUE(platform);
    Player& player = *MainGame::PlayerInstance;
    const int lives = player.Lives;
    player.Position =
        platform->Position + fw::Vector2(platform->Size.X / 2.0f - PlayerHeight / 2.0f, -PlayerHeight - DropOnto);
    player.Velocity = fw::Vector2(0.0f, 0.0f);
    ASSERT_TRUE(StepUntil([&] { return player.OnGround; }, 60));

    // Heavy shots from his side bring the rider down.
    const Unseen unseen(game);
    ASSERT_TRUE(StepUntil(
        [&] {
            if (rider->Dying > 0 || !rider->Alive) return true;
            const float side = rider->Position.X < player.Position.X ? -1.0f : 1.0f;
            MainGame::Projectiles.push_back(std::make_shared<TripleShotSide>(
                rider->Position + fw::Vector2(-side * 96.0f, 0.0f), fw::Vector2(side * 16.0f, 0.0f)));
            return false;
        },
        60));

    // The ride: out past the arena's right side and on into the next room.
    const bool rode = StepUntil(
        [&] { return Playing() && MainGame::CurrentLevelName() == levelname::LevelNameSplitterRoomB; }, SlideOutFrames);
    ASSERT_TRUE(rode) << "still in " << MainGame::CurrentLevelName() << ", the player at " << player.Position.X << ","
                      << player.Position.Y << " (controls held " << player.ControlsLocked << ")";
    EXPECT_EQ(player.Lives, lives);
    EXPECT_EQ(player.DeathTimer, 0.0f);
    // The ride ends there: its platform stops and bursts, and he lands with his controls back.
    const bool landed = StepUntil([&] { return !player.ControlsLocked && player.OnGround; }, SlideOutFrames);
    EXPECT_TRUE(landed) << "the player at " << player.Position.X << "," << player.Position.Y;
    EXPECT_EQ(player.DeathTimer, 0.0f);
    EXPECT_EQ(MainGame::CurrentLevelName(), levelname::LevelNameSplitterRoomB);
}

}  // namespace
}  // namespace game
