#include <gtest/gtest.h>

#include "names/AcquiredItem.h"
#include "names/LevelNames.h"
#include "names/SongNames.h"
#include "names/StoryBeat.h"
#include "names/TextNames.h"
#include "progress/ProgressRecord.h"
#include "progress/StorySteps.h"

namespace game {
namespace {

TEST(ProgressRecordTest, NewRecordStartsWithTheSpecialWeaponAndTheFirstCheckpoint) {
    ProgressRecord r;
    EXPECT_EQ(r.AcquiredItems, std::vector<int>{AcquiredItem::ChargeGun});
    EXPECT_EQ(r.CheckpointLevel, levelname::LevelNameHermitRoom);
    EXPECT_EQ(r.CheckpointLevel, r.ObjectiveLevels[2]);
    EXPECT_EQ(r.CheckpointMarker, ProgressCheckpointMark);
    EXPECT_EQ(r.CheckpointSong, song::SongOpening);
    EXPECT_EQ(r.CheckpointPosition, fw::Vector2(448.0f, 748.0f));
    EXPECT_EQ(r.StoryProgress, StoryBeat::NewGame);
}

TEST(ProgressRecordTest, ObjectiveTablesCoverEveryProgressValue) {
    ProgressRecord r;
    struct Row {
        int Progress;
        const char* Level;
        const char* Text;
    };
    // Ends of the shared ranges, the entries that repeat another row's text, and those with a text of their
    // own where one text would name what the player does in two rooms.
    const Row rows[] = {
        {0, levelname::LevelNameStart, text::TextObjective00},
        {4, levelname::LevelNameProgress4Room, text::TextObjective04},
        {5, levelname::LevelNameBigFoeRoom, text::TextObjective05},
        {3, levelname::LevelNameDetourRoom, text::TextObjective03},
        {6, levelname::LevelNameDetourRoom, text::TextObjective06},
        {12, levelname::LevelNameProgressCapRoom, text::TextObjective11},
        {21, levelname::LevelNameGateRoom, text::TextObjective19},
        {24, levelname::LevelNameProgress24Room, text::TextObjective24},
        {41, levelname::LevelNameGateBossRoom, text::TextObjective41},
        {48, levelname::LevelNameGateBossRoom, text::TextObjective41},
        {57, levelname::LevelNameDetourRoom, text::TextObjective30},
        {69, levelname::LevelNameWarpRoom8, text::TextObjective69},
        {71, levelname::LevelNameStart, text::TextObjective71},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(r.ObjectiveLevel(row.Progress), row.Level) << row.Progress;
        EXPECT_EQ(r.ObjectiveText(row.Progress), row.Text) << row.Progress;
    }
    for (int i = 0; i < ProgressRecord::StoryProgressCount; ++i) {
        EXPECT_FALSE(r.ObjectiveLevels[static_cast<size_t>(i)].empty()) << i;
        EXPECT_FALSE(r.ObjectiveTexts[static_cast<size_t>(i)].empty()) << i;
    }
    // A value outside the tables answers their nearest end instead of reading past them.
    EXPECT_EQ(r.ObjectiveText(500), text::TextObjective71);
    EXPECT_EQ(r.ObjectiveText(-3), text::TextObjective00);
}

TEST(ProgressRecordTest, NewGameRemovesTheSpecialWeaponAndAddsTheLivesOptionMarker) {
    for (bool option : {false, true}) {
        ProgressRecord r;
        r.PlayHours = 3;
        r.StoryFlag15 = true;
        story::SetStoryProgressForTests(r, StoryBeat::SentBackThroughTheTunnels);
        r.VisitedLevels.push_back("a.tmx");
        r.ResetForNewGame(option);
        EXPECT_EQ(r.AcquiredItems, option ? std::vector<int>{AcquiredItem::UnlimitedLives} : std::vector<int>{});
        EXPECT_EQ(r.PlayHours, 0);
        EXPECT_FALSE(r.StoryFlag15);
        EXPECT_EQ(r.StoryProgress, StoryBeat::NewGame);
        EXPECT_TRUE(r.VisitedLevels.empty());
    }
}

TEST(ProgressRecordTest, SlotLoadClearKeepsTheLaterStoryFlags) {
    ProgressRecord r;
    r.StoryFlag6 = r.StoryFlag7 = true;
    r.MoneyCollected = 9;
    story::SetStoryProgressForTests(r, StoryBeat::LandedAtTheBay);
    r.ClearForSlotLoad();
    EXPECT_FALSE(r.StoryFlag6);
    EXPECT_TRUE(r.StoryFlag7);
    EXPECT_EQ(r.MoneyCollected, 0);
    EXPECT_EQ(r.StoryProgress, StoryBeat::LandedAtTheBay);
    EXPECT_TRUE(r.AcquiredItems.empty());
}

TEST(ProgressRecordTest, PlayClockCarriesOnlyAbove1000AndIntoDays) {
    ProgressRecord r;
    r.AdvancePlayClock(1000);
    EXPECT_EQ(r.PlaySeconds, 0);  // exactly 1000 waits for the next frame
    r.AdvancePlayClock(16);
    EXPECT_EQ(r.PlaySeconds, 1);
    EXPECT_EQ(r.PlayClockMs, 16);

    r.PlaySeconds = 59;
    r.PlayMinutes = 59;
    r.PlayHours = 23;
    r.PlayClockMs = 995;
    r.AdvancePlayClock(16);
    EXPECT_EQ(r.PlaySeconds, 0);
    EXPECT_EQ(r.PlayMinutes, 0);
    EXPECT_EQ(r.PlayHours, 0);
    EXPECT_EQ(r.PlayDays, 1);
}

TEST(ProgressRecordTest, SwitchStatesOfALevelAreReplacedTogether) {
    ProgressRecord r;
    r.SwitchStates = {ItemRecord("a.tmx", "True", {1, 1}), ItemRecord("b.tmx", "True", {1, 1}),
                      ItemRecord("a.tmx", "False", {2, 2})};
    r.ReplaceSwitchStates("a.tmx", {ItemRecord("a.tmx", "False", {1, 1})});
    ASSERT_EQ(r.SwitchStates.size(), 2u);
    EXPECT_EQ(r.SwitchStates[0].LevelName, "b.tmx");
    EXPECT_EQ(r.SwitchStates[1].Tag, "False");
}

}  // namespace
}  // namespace game
