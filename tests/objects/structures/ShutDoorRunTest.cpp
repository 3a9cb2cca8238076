// The game itself, headless and in this process: early in the story (the elder has sent the player on to
// the hermit's room) the hermit's room's door to the workshop stays shut. The player comes back through it
// into the hermit's room, steps off and back onto its doorway and presses the action key: the door stands
// barred, buzzes at the press and takes him nowhere, while the hollow's way to the hermit's room opens as
// ever.
#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "InProcessRun.h"
#include "dialogue/DialogueBox.h"
#include "fw/Input.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/LevelNames.h"
#include "names/StoryBeat.h"
#include "objects/structures/LevelDoor.h"
#include "player/Player.h"

namespace game {
namespace {

constexpr int WorkshopDoorEntry = 306;  // the hermit's room's door to the workshop, and the workshop's way back
constexpr int HermitRoomEntry = 300;    // the hollow's door to the hermit's room, and its way back
constexpr int PastFrames = 4;           // frames he walks on once off the doorway
constexpr int FramesForTheDoorToSettle = 12;
constexpr int WalkLimit = 120;
constexpr int AfterPressFrames = 90;

class ShutDoorRunTest : public test::InProcessRun {
protected:
    ShutDoorRunTest() : InProcessRun("objects-shut-door") {}

    static std::shared_ptr<LevelDoor> DoorWithEntry(int entry) {
        return levelquery::FirstWhere<LevelDoor>(*MainGame::CurrentLevel,
                                                 [entry](const LevelDoor& d) { return d.EntryId == entry; });
    }
    static bool Heard(const char* cue) {
        const auto& names = MainGame::RecentCueNames;
        return std::find(names.begin(), names.end(), cue) != names.end();
    }
    // Doors drawn barred in the frame just drawn.
    static int ShutDoorsDrawn() {
        int n = 0;
        for (const fw::DrawRecord& r : MainGame::Batch->Recorded())
            n += r.Texture == asset::AssetDoorSheet && r.Source && r.Source->Y == LevelDoor::RowShut ? 1 : 0;
        return n;
    }
    // A step off the doorway he arrived in (to the right, where the room's doors have their floor) and
    // back onto it, then the action key.
    void StepOffAndPress(const LevelDoor& door) {
        const Player& player = *MainGame::PlayerInstance;
        fw::input::KeyDown(fw::Keys::Right);
        StepUntil([&] { return !door.InDoorway(player); }, WalkLimit);
        Steps(PastFrames);
        fw::input::KeyUp(fw::Keys::Right);
        Steps(FramesForTheDoorToSettle);
        fw::input::KeyDown(fw::Keys::Left);
        StepUntil([&] { return door.InDoorway(player); }, WalkLimit);
        fw::input::KeyUp(fw::Keys::Left);
        Steps(FramesForTheDoorToSettle);
        MainGame::RecentCueNames.clear();
        Tap(fw::Keys::Space);
    }
};

TEST_F(ShutDoorRunTest, TheWorkshopDoorStandsBarredAndBuzzesTheWayBackOpens) {
    ASSERT_TRUE(ContinueAtCheckpoint(3, "hermit_room.tmx", StoryBeat::SentToTheHermit, true));
    // In the hollow by the way from the hermit's room: that door opens and takes him back.
    ASSERT_TRUE(EnterLevel("hermit_hollow.tmx", HermitRoomEntry));
    const std::shared_ptr<LevelDoor> back = DoorWithEntry(HermitRoomEntry);
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->Shut());
    Steps(FramesForTheDoorToSettle);
    ASSERT_TRUE(back->InDoorway(*MainGame::PlayerInstance));
    StepOffAndPress(*back);
    EXPECT_FALSE(Heard(cue::CueElevatorRefuse));
    EXPECT_TRUE(StepUntil([] { return MainGame::CurrentLevelName() == "hermit_room.tmx"; }, ScreenFrameLimit))
        << "the open door takes him back to the hermit's room";

    // In by the workshop's way back: that door stays shut.
    ASSERT_TRUE(EnterLevel(levelname::LevelNameHermitRoom, WorkshopDoorEntry));
    ASSERT_EQ(MainGame::ProgressRecordInstance->StoryProgress, StoryBeat::SentToTheHermit);
    const std::shared_ptr<LevelDoor> workshop = DoorWithEntry(WorkshopDoorEntry);
    ASSERT_NE(workshop, nullptr);
    ASSERT_TRUE(workshop->Shut()) << "the story keeps the workshop shut at this point";
    ASSERT_TRUE(workshop->InDoorway(*MainGame::PlayerInstance));
    StepOffAndPress(*workshop);
    ASSERT_TRUE(workshop->InDoorway(*MainGame::PlayerInstance));
    EXPECT_TRUE(Heard(cue::CueElevatorRefuse)) << "a press at the shut door buzzes";
    Screenshot("workshop-door");
    Steps(AfterPressFrames);
    EXPECT_EQ(MainGame::CurrentLevelName(), levelname::LevelNameHermitRoom);
    EXPECT_EQ(workshop->AnimationRow, LevelDoor::RowIdle);
    EXPECT_FALSE(MainGame::SwitchPending);
    EXPECT_EQ(ShutDoorsDrawn(), 2) << "the workshop's and the detour's doors, in sight, are shut this early";
}

}  // namespace
}  // namespace game
