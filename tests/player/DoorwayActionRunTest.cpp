// The game itself, headless and in this process: in the hermit's room the door back to the hollow has
// its signpost beside it, so near that a player coming to the door at a run stands in its doorway with
// the signpost's spot still touching him. The action key pressed on the run there opens the door he is
// over (the door's prompt shows, not the signpost's); pressed on the signpost's spot alone it reads the
// sign, as ever.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "fw/Input.h"
#include "level/LevelQuery.h"
#include "names/LevelNames.h"
#include "names/StoryBeat.h"
#include "objects/features/SimpleNpc.h"
#include "objects/features/TalkSupport.h"
#include "objects/structures/LevelDoor.h"
#include "shell/PlaythroughRun.h"

namespace game {
namespace {

constexpr int HollowDoorEntry = 300;  // the hermit's room's door back to the hollow
constexpr int WalkLimit = 240;
constexpr int AfterPressFrames = 20;

class DoorwayActionRunTest : public test::PlaythroughRun {
protected:
    DoorwayActionRunTest() : PlaythroughRun("player-doorway-action") {}

    void SetUp() override {
        PlaythroughRun::SetUp();
        ASSERT_TRUE(ContinueAtCheckpoint(7, levelname::LevelNameHermitRoom, StoryBeat::SentThroughTheDetour));
        door = levelquery::FirstWhere<LevelDoor>(*MainGame::CurrentLevel,
                                                 [](const LevelDoor& d) { return d.EntryId == HollowDoorEntry; });
        ASSERT_NE(door, nullptr);
        // The door's own signpost: on its floor, the cell left of it.
        sign = levelquery::FirstWhere<SimpleNpc>(*MainGame::CurrentLevel, [&](const SimpleNpc& n) {
            return n.IsSignpost() && n.Position.Y == door->Position.Y && n.Position.X < door->Position.X;
        });
        ASSERT_NE(sign, nullptr);
        ASSERT_FALSE(door->Shut());
    }
    // He runs left from the checkpoint, and at x, still running, presses the action key.
    void PressOnTheRunAt(float x) {
        fw::input::KeyDown(fw::Keys::Left);
        StepUntil([&] { return ThePlayer().Position.X <= x; }, WalkLimit);
        // What the frame before the press offered (the press itself puts the prompt away).
        promptBeforeThePress = ThePlayer().TalkPrompt;
        fw::input::KeyDown(fw::Keys::Space);
        Step();
        inDoorwayAtThePress = door->InDoorway(ThePlayer());
        onTheSignAtThePress = ThePlayer().SideBox().Intersects(sign->SideContactBox());
        fw::input::KeyUp(fw::Keys::Space);
        Step();
        fw::input::KeyUp(fw::Keys::Left);
        Steps(AfterPressFrames);
    }

    std::shared_ptr<LevelDoor> door;
    std::shared_ptr<SimpleNpc> sign;
    int promptBeforeThePress = 0;
    bool inDoorwayAtThePress = false;
    bool onTheSignAtThePress = false;
};

TEST_F(DoorwayActionRunTest, APressOnTheRunInTheDoorwayOpensTheDoorNotTheSignBesideIt) {
    // In the doorway, a few units in from its left edge: the signpost's spot touches him too.
    PressOnTheRunAt(door->Position.X + LevelDoor::FrameFromX - PlayerHalfWidth + 10.0f);
    ASSERT_TRUE(inDoorwayAtThePress);
    ASSERT_TRUE(onTheSignAtThePress) << "the case needs the signpost touching him at the press";
    EXPECT_EQ(promptBeforeThePress, talk::PromptUse) << "the door's prompt shows, not the signpost's";
    EXPECT_FALSE(Talking()) << "the sign is read instead of the door opening";
    EXPECT_TRUE(ArrivesIn(levelname::LevelNameHermitHollow)) << "the door does not take him to the hollow";
}

TEST_F(DoorwayActionRunTest, APressOnTheSignpostsSpotAloneReadsTheSign) {
    // Left of the doorway, on the signpost's spot only.
    PressOnTheRunAt(sign->Position.X - PlayerHalfWidth);
    ASSERT_FALSE(inDoorwayAtThePress);
    ASSERT_TRUE(onTheSignAtThePress);
    EXPECT_EQ(promptBeforeThePress, talk::PromptTalk);
    EXPECT_TRUE(Talking()) << "the sign is not read";
    EXPECT_EQ(MainGame::CurrentLevelName(), levelname::LevelNameHermitRoom);
    EXPECT_EQ(door->AnimationRow, LevelDoor::RowIdle);
}

}  // namespace
}  // namespace game
