// A slot whose place the story keeps shut continues in the camp; a save made in play there names the
// camp and where he stands, never the shut place again, so the next continue comes back to that spot
// with nothing to tell.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "InProcessRun.h"
#include "names/StoryBeat.h"
#include "names/TextNames.h"
#include "ui/Hud.h"

namespace game {
namespace {

using B = StoryBeat;

class ShutPlaceSaveRunTest : public test::InProcessRun {
protected:
    ShutPlaceSaveRunTest() : InProcessRun("shell-shut-place-save") {}

    static constexpr int PlayFrames = 600;
    static constexpr float SameSpot = 1.0f;  // world units

    ::testing::AssertionResult StandingInTheCamp() {
        const bool there = StepUntil(
            [&] {
                return Playing() && MainGame::CurrentLevelName() == levelname::LevelNameStart &&
                       MainGame::PlayerInstance->OnGround && MainGame::PlayerInstance->RespawnTimer <= 0.0f;
            },
            PlayFrames);
        if (there) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "not standing in the camp but in " << MainGame::CurrentLevelName();
    }
    static SlotData ReadSlot1() {
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(fw::Storage::ReadAllBytes(SaveFolder::SlotPath(1), bytes));
        return SlotFile::Read(bytes, SavePassphrase::Get()).Data;
    }
};

// Rooms the story opens only later, saved there at a value before it (as an earlier version let a player).
TEST_F(ShutPlaceSaveRunTest, ASaveInTheCampAfterAShutPlacesContinueNamesTheCamp) {
    struct Case {
        const char* Room;
        int Story;
    };
    const Case cases[] = {{"gatehouse.tmx", B::SentToTheHermit}, {"ember_pool.tmx", B::WickGaveHisGift}};
    ASSERT_TRUE(StartTitle(1));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Room) + " at story " + std::to_string(c.Story));
        ASSERT_TRUE(WriteSlotAtCheckpoint(c.Room, c.Story));
        ASSERT_TRUE(ContinueByKeys(1));
        ASSERT_TRUE(StandingInTheCamp());
        EXPECT_TRUE(NoticeShown(text::TextRespawnInCamp));
        const fw::Vector2 stood = MainGame::PlayerInstance->Position;
        ASSERT_TRUE(QuitToTitleByKeys());
        const SlotData saved = ReadSlot1();
        EXPECT_EQ(saved.CheckpointLevel, levelname::LevelNameStart);
        EXPECT_NEAR(saved.CheckpointX, stood.X, SameSpot);
        EXPECT_NEAR(saved.CheckpointY, stood.Y, SameSpot);
        EXPECT_EQ(saved.StoryProgress, c.Story);

        const int refused = MainGame::RefusedRoomEntries;
        ASSERT_TRUE(ContinueByKeys(1));
        ASSERT_TRUE(StandingInTheCamp());
        EXPECT_FALSE(NoticeShown(text::TextRespawnInCamp)) << "the camp is the slot's own place now";
        EXPECT_NEAR(MainGame::PlayerInstance->Position.X, stood.X, SameSpot);
        EXPECT_EQ(MainGame::RefusedRoomEntries, refused);
        ASSERT_TRUE(QuitToTitleByKeys());
    }
}

}  // namespace
}  // namespace game
