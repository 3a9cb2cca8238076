// The game itself, headless and in this process: a slot continued in the workshop on the day of Wick's
// gift, the player through its door into the warden's hall by the keys. The hall's one foe, a swarm
// hopper on the gantry, stands there through the first seconds of play while he does nothing, and the
// story stays where it was until his own gun has brought the hopper down; only then does the hall's
// step move it on.
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "InProcessRun.h"
#include "enemies/Enemy.h"
#include "enemies/contact/SwarmHopper.h"
#include "fw/Input.h"
#include "fw/Keys.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/LevelNames.h"
#include "names/StoryBeat.h"
#include "objects/structures/LevelDoor.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "shell/MainGame.h"
#include "world/LevelReader.h"

namespace game {
namespace {

constexpr int RunSeedInTheHall = 4;
constexpr float AsideFromTheDoor = 128.0f;  // world units left of the hall's door where the slot puts him
constexpr int DoorWalkFrames = 300;
constexpr int DoorPresses = 30;
constexpr int ArrivalFrames = 180;  // three seconds of play with no key down
constexpr float ShootingRange = 400.0f;
constexpr int ApproachFrames = 60;
constexpr int Volleys = 120;
constexpr int FramesAfterAShot = 4;

class WardenHallRunTest : public test::InProcessRun {
protected:
    WardenHallRunTest() : InProcessRun("rooms-warden-hall") {}

    static Player& Hero() { return *MainGame::PlayerInstance; }
    static int Story() { return MainGame::ProgressRecordInstance->StoryProgress; }
    bool InTheHall() const { return Playing() && MainGame::CurrentLevelName() == levelname::LevelNameBigFoeRoom; }
    bool HopperListed() const {
        if (!hopper || !MainGame::CurrentLevel) return false;
        for (const auto& foe : MainGame::CurrentLevel->Foes)
            if (foe == hopper) return true;
        return false;
    }

    // Every frame in the hall: the story may move on only once the hopper has left the foe list, and
    // the health it had when it left tells whether it was brought down or just went.
    void AfterFrame() override {
        if (!hopper || MainGame::CurrentLevelName() != levelname::LevelNameBigFoeRoom) return;
        if (HopperListed()) {
            if (Story() != StoryBeat::WickGaveHisGift) storyMovedWhileItStood = true;
        } else if (!healthWhenGone) {
            healthWhenGone = hopper->Health;
        }
    }

    // The slot in the workshop, just left of the hall's door; the walk there and a press of Space.
    ::testing::AssertionResult IntoTheHallByItsDoor() {
        const std::string workshop = levelname::LevelNameProgressSevenRoom;
        const std::shared_ptr<Level> map = LevelReader::LoadFile(workshop, Level::PathFor(workshop));
        if (!map) return ::testing::AssertionFailure() << "no " << workshop;
        const auto door = levelquery::FirstWhere<LevelDoor>(
            *map, [](const LevelDoor& d) { return d.TargetLevel == levelname::LevelNameBigFoeRoom; });
        if (!door) return ::testing::AssertionFailure() << "no door to the hall in " << workshop;
        const fw::Vector2 respawn = door->Position - fw::Vector2(AsideFromTheDoor, 0.0f);
        if (auto in = ContinueAt(RunSeedInTheHall, workshop, StoryBeat::WickGaveHisGift, respawn); !in) return in;
        const float doorway = door->Position.X - static_cast<float>(door->ParallaxShift());
        WalkHopping(
            fw::Keys::Right, [&] { return Hero().Position.X >= doorway; }, DoorWalkFrames);
        for (int i = 0; i < DoorPresses && !MainGame::SwitchPending && !MainGame::LevelLoading; ++i)
            Tap(fw::Keys::Space);
        const Unseen unseen(game);
        if (!StepUntil([&] { return InTheHall(); }, ScreenFrameLimit))
            return ::testing::AssertionFailure() << "the door does not take him into the hall";
        return ::testing::AssertionSuccess();
    }

    // Up to the hopper and at it with the charge gun's small shot, turned its way each time, until it
    // leaves the hall's foe list.
    void ShootItDown() {
        const fw::Keys fire = Hero().ChargeGun ? fw::Keys::X : fw::Keys::C;
        for (int n = 0; n < Volleys && HopperListed() && InTheHall(); ++n) {
            const bool right = hopper->Position.X >= Hero().Position.X;
            if (std::abs(hopper->Position.X - Hero().Position.X) > ShootingRange)
                WalkHopping(
                    right ? fw::Keys::Right : fw::Keys::Left,
                    [&] {
                        return !HopperListed() || std::abs(hopper->Position.X - Hero().Position.X) <= ShootingRange;
                    },
                    ApproachFrames);
            Tap(right ? fw::Keys::Right : fw::Keys::Left);
            Tap(fire);
            Steps(FramesAfterAShot);
        }
    }

    std::shared_ptr<Enemy> hopper;
    bool storyMovedWhileItStood = false;
    std::optional<int> healthWhenGone;
};

TEST_F(WardenHallRunTest, ItsFoeStandsUntilHisGunBringsItDownAndOnlyThenTheStoryMovesOn) {
    ASSERT_TRUE(IntoTheHallByItsDoor());
    ASSERT_EQ(Story(), StoryBeat::WickGaveHisGift);
    const Level& hall = *MainGame::CurrentLevel;
    ASSERT_EQ(hall.Foes.size(), 1u);
    hopper = hall.Foes.front();
    ASSERT_TRUE(std::dynamic_pointer_cast<SwarmHopper>(hopper));

    // He stands in the doorway, touching nothing: the hopper lands on its gantry and stays, whole.
    Steps(ArrivalFrames);
    ASSERT_TRUE(InTheHall());
    EXPECT_TRUE(HopperListed());
    EXPECT_TRUE(hopper->Alive);
    EXPECT_EQ(hopper->Health, SwarmHopper::StartHealth);
    EXPECT_TRUE(std::dynamic_pointer_cast<SwarmHopper>(hopper)->OnGround);
    EXPECT_LT(hopper->Position.Y, static_cast<float>(hall.Collision.Rows() * CollisionGrid::CellSize));
    EXPECT_EQ(Story(), StoryBeat::WickGaveHisGift);

    ShootItDown();
    ASSERT_FALSE(HopperListed()) << "the hopper stands at " << hopper->Position.X << "," << hopper->Position.Y;
    Steps(2);
    ASSERT_TRUE(healthWhenGone.has_value());
    EXPECT_LT(*healthWhenGone, 1) << "the hopper left the hall without being brought down";
    EXPECT_FALSE(storyMovedWhileItStood);
    EXPECT_EQ(Story(), StoryBeat::WardenHallCleared);
}

}  // namespace
}  // namespace game
