// The game itself, headless and in this process: on the Mossy Steps the ladder at the block's end goes
// down through the floor into the exit to the lower caverns (in the floor's lower row), which the story
// keeps shut until late. A player who climbs down it, holding Down long after, is held standing on the
// ladder where the floor begins: wholly in the picture, in sight above the floor, alive, in the same
// room, told that the way is shut (the notice and the refusal buzz); Up takes him back up the ladder.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "InProcessRun.h"
#include "fw/Input.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/CueNames.h"
#include "names/StoryBeat.h"
#include "names/TextNames.h"
#include "objects/structures/LevelExitZone.h"
#include "player/Player.h"
#include "shared/Camera.h"
#include "ui/Hud.h"

namespace game {
namespace {

constexpr const char* MossySteps = "mossy_steps.tmx";
constexpr const char* LowerCaverns = "lower_caverns.tmx";
constexpr float LadderHeadX = 1790.0f;  // on the block, left of the ladder's head
constexpr float LadderHeadY = 700.0f;
constexpr int WalkOutLimit = 300;
constexpr int DownFrames = 400;  // far longer than the climb to the floor takes
constexpr int UpFrames = 60;
constexpr float ClimbedBackAtLeast = 64.0f;

class ShutExitRunTest : public test::InProcessRun {
protected:
    ShutExitRunTest() : InProcessRun("objects-shut-exit") {}

    static const Player& ThePlayer() { return *MainGame::PlayerInstance; }
    static bool Heard(const char* cue) {
        const auto& names = MainGame::RecentCueNames;
        return std::find(names.begin(), names.end(), cue) != names.end();
    }
    static int NoticesSaying(const char* text) {
        const auto& notes = MainGame::HudInstance->Notifications;
        return static_cast<int>(
            std::count_if(notes.begin(), notes.end(), [&](const auto& n) { return n.Text == text; }));
    }
};

TEST_F(ShutExitRunTest, TheShutShaftHoldsHimOnTheLadderInSightAndTellsHimTheWayIsShut) {
    ASSERT_TRUE(ContinueAt(4, MossySteps, StoryBeat::SentToTheTerminal, {LadderHeadX, LadderHeadY}));
    const auto shaft = levelquery::FirstWhere<LevelExitZone>(
        *MainGame::CurrentLevel, [](const auto& z) { return z.TargetLevel == LowerCaverns; });
    ASSERT_NE(shaft, nullptr);
    ASSERT_EQ(shaft->WayOut(), LevelExitZone::Way::Down);
    const int lives = ThePlayer().Lives;
    // Right to the ladder's head, then down it, Down held on and on.
    fw::input::KeyDown(fw::Keys::Right);
    StepUntil([&] { return ThePlayer().Position.X >= shaft->Position.X - 8.0f; }, WalkOutLimit);
    fw::input::KeyUp(fw::Keys::Right);
    MainGame::RecentCueNames.clear();
    fw::input::KeyDown(fw::Keys::Down);
    bool buzzed = false;
    int told = 0;  // the most notices of the shut way shown at once
    for (int i = 0; i < DownFrames; ++i) {
        Step();
        buzzed = buzzed || Heard(cue::CueElevatorRefuse);
        told = std::max(told, NoticesSaying(text::TextWayShut));
    }
    Screenshot("held-on-the-ladder");
    fw::input::KeyUp(fw::Keys::Down);
    Step();

    EXPECT_EQ(MainGame::CurrentLevelName(), MossySteps);
    EXPECT_EQ(ThePlayer().Lives, lives) << "he fell off the foot of the ladder";
    EXPECT_EQ(ThePlayer().DeathTimer, 0.0f);
    EXPECT_TRUE(ThePlayer().Climbing) << "he is held on the ladder";
    const fw::Rectangle picture = MainGame::CameraInstance->PictureArea();
    const fw::Rectangle body = ThePlayer().Bounds();
    EXPECT_TRUE(picture.Contains(body)) << "his body " << body.Y << ".." << body.Y + body.Height
                                        << " is not wholly in the picture, whose bottom is "
                                        << picture.Y + picture.Height;
    // The shaft's foot lies in the floor's lower row: he stands on the floor, not down inside it.
    const int floorTop = static_cast<int>(shaft->Position.Y) - Level::CellSize;
    EXPECT_LE(body.Y + body.Height, floorTop + 2) << "he is held down inside the floor, out of sight";
    EXPECT_EQ(told, 1) << "the shut way is told once while he stays at it";
    EXPECT_TRUE(buzzed) << "the refusal buzz is not heard";

    // He can turn back: Up climbs the ladder.
    const float heldAt = ThePlayer().Position.Y;
    fw::input::KeyDown(fw::Keys::Up);
    Steps(UpFrames);
    fw::input::KeyUp(fw::Keys::Up);
    EXPECT_LT(ThePlayer().Position.Y, heldAt - ClimbedBackAtLeast);
}

}  // namespace
}  // namespace game
