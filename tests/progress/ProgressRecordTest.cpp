/*
 * Checks the progress record's starting values, its objective tables, its two ways of being
 * cleared, the play clock and the stored switch states. The tests work on records of their own and
 * touch no shared game state. The two clears differ on purpose: a new game resets the story as
 * well, while the clear before a slot load leaves part of it standing.
 */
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
    // The first checkpoint lies in the room that is the goal for story value 2, although the story
    // itself starts at NewGame.
    EXPECT_EQ(r.CheckpointLevel, r.ObjectiveLevels[2]);
    EXPECT_EQ(r.CheckpointMarker, ProgressCheckpointMark);
    EXPECT_EQ(r.CheckpointSong, song::SongOpening);
    EXPECT_EQ(r.CheckpointPosition, fw::Vector2(448.0f, 748.0f));
    EXPECT_EQ(r.StoryProgress, StoryBeat::NewGame);
}

TEST(ProgressRecordTest, ObjectiveTablesCoverEveryProgressValue) {
    ProgressRecord r;
    // First and Last are both inclusive; a row for a single value has the same number in both.
    struct Row {
        int First;
        int Last;
        const char* Level;
        const char* Text;
    };
    // Every value's goal, the values that share one written as a stretch: a text moved to a neighbouring
    // value, or a stretch grown or shrunk by one, shows.
    const Row rows[] = {
        {0, 0, levelname::LevelNameStart, text::TextObjective00},
        {1, 1, levelname::LevelNameTerminalRoom, text::TextObjective01},
        {2, 2, levelname::LevelNameHermitRoom, text::TextObjective02},
        {3, 3, levelname::LevelNameDetourRoom, text::TextObjective03},
        {4, 4, levelname::LevelNameProgress4Room, text::TextObjective04},
        {5, 5, levelname::LevelNameProgressSevenRoom, text::TextObjective05},
        {6, 6, levelname::LevelNameDetourRoom, text::TextObjective06},
        {7, 7, levelname::LevelNameProgressSevenRoom, text::TextObjective07},
        {8, 8, levelname::LevelNameSwapAtFiveTarget, text::TextObjective08},
        {9, 9, levelname::LevelNameProgressCapRoom, text::TextObjective09},
        {10, 10, levelname::LevelNameProgressCapRoom, text::TextObjective10},
        {11, 12, levelname::LevelNameProgressCapRoom, text::TextObjective11},
        {13, 13, levelname::LevelNameWatchtower, text::TextObjective13},
        {14, 14, levelname::LevelNameWaveRoom, text::TextObjective14},
        {15, 15, levelname::LevelNameArea3A, text::TextObjective15},
        {16, 18, levelname::LevelNameWaveRoom, text::TextObjective16},
        {19, 19, levelname::LevelNameGateRoom, text::TextObjective19},
        {20, 20, levelname::LevelNameGateRoom, text::TextObjective20},
        {21, 21, levelname::LevelNameGateRoom, text::TextObjective19},
        {22, 23, levelname::LevelNameGateRoom, text::TextObjective22},
        {24, 24, levelname::LevelNameProgress24Room, text::TextObjective24},
        {25, 28, levelname::LevelNameForgeWardenRoom, text::TextObjective25},
        {29, 29, levelname::LevelNameCaptureSlide, text::TextObjective29},
        {30, 30, levelname::LevelNameDetourRoom, text::TextObjective30},
        {31, 34, levelname::LevelNameMachineRoom, text::TextObjective31},
        {35, 35, levelname::LevelNameGateBossBRoom, text::TextObjective36},
        {36, 36, levelname::LevelNameGateBossBRoom, text::TextObjective36},
        {37, 38, levelname::LevelNameAscentRoom, text::TextObjective37},
        {39, 40, levelname::LevelNameDescentRoom, text::TextObjective37},
        {41, 48, levelname::LevelNameGateBossRoom, text::TextObjective41},
        {49, 49, levelname::LevelNameProgress49Room, text::TextObjective49},
        {50, 50, levelname::LevelNameGateBossBRoom, text::TextObjective50},
        {51, 51, levelname::LevelNameGateBossBRoom, text::TextObjective51},
        {52, 55, levelname::LevelNameChainedMawRoom, text::TextObjective51},
        {56, 56, levelname::LevelNameBeamHall, text::TextObjective56},
        {57, 57, levelname::LevelNameDetourRoom, text::TextObjective57},
        {58, 58, levelname::LevelNameWarpRoom6, text::TextObjective58},
        {59, 62, levelname::LevelNameDeepWardenRoom, text::TextObjective59},
        {63, 63, levelname::LevelNameProgress64Room, text::TextObjective63},
        {64, 64, levelname::LevelNameProgress64Room, text::TextObjective64},
        {65, 65, levelname::LevelNameLiftHall, text::TextObjective65},
        {66, 68, levelname::LevelNameCoreBossRoom, text::TextObjective66},
        {69, 69, levelname::LevelNameWarpRoom8, text::TextObjective69},
        {70, 70, levelname::LevelNameProgressSevenRoom, text::TextObjective70},
        {71, 71, levelname::LevelNameStart, text::TextObjective71},
    };
    int covered = 0;
    for (const Row& row : rows) {
        // covered goes up with v, so it ends as the number of story values the rows check.
        for (int v = row.First; v <= row.Last; ++v, ++covered) {
            EXPECT_EQ(r.ObjectiveLevel(v), row.Level) << v;
            EXPECT_EQ(r.ObjectiveText(v), row.Text) << v;
        }
    }
    // The rows run from 0 to 71 without gap or overlap, which makes 72. A story value added to the
    // record without a row here makes the two numbers differ.
    EXPECT_EQ(covered, ProgressRecord::StoryProgressCount);
    for (int i = 0; i < ProgressRecord::StoryProgressCount; ++i) {
        // Reads the arrays directly, because the lookup functions bring an outside index back into
        // range and could hide an entry that was never filled.
        EXPECT_FALSE(r.ObjectiveLevels[static_cast<size_t>(i)].empty()) << i;
        EXPECT_FALSE(r.ObjectiveTexts[static_cast<size_t>(i)].empty()) << i;
    }
    // A value outside the tables answers their nearest end instead of reading past them.
    EXPECT_EQ(r.ObjectiveText(500), text::TextObjective71);
    EXPECT_EQ(r.ObjectiveText(-3), text::TextObjective00);
}

TEST(ProgressRecordTest, NewGameRemovesTheSpecialWeaponAndAddsTheLivesOptionMarker) {
    for (bool option : {false, true}) {
        // A new record for each option, so both rounds begin with the ChargeGun that the
        // constructor gives and that the reset has to take away.
        ProgressRecord r;
        r.PlayHours = 3;
        r.StoryFlag15 = true;
        // The story value can't be assigned directly, so the test moves it through this helper.
        story::SetStoryProgressForTests(r, StoryBeat::SentBackThroughTheTunnels);
        r.VisitedLevels.push_back("a.tmx");
        r.ResetForNewGame(option);
        // Compares the whole list: with the option on, UnlimitedLives is the one item left; with
        // it off, nothing is.
        EXPECT_EQ(r.AcquiredItems, option ? std::vector<int>{AcquiredItem::UnlimitedLives} : std::vector<int>{});
        EXPECT_EQ(r.PlayHours, 0);
        EXPECT_FALSE(r.StoryFlag15);
        EXPECT_EQ(r.StoryProgress, StoryBeat::NewGame);
        EXPECT_TRUE(r.VisitedLevels.empty());
    }
}

// ClearForSlotLoad resets StoryFlag6, the money and the items but keeps StoryFlag7 and the story
// value. Code that calls it can't rely on a blank story afterwards.
TEST(ProgressRecordTest, SlotLoadClearKeepsTheLaterStoryFlags) {
    ProgressRecord r;
    // Both flags are set first, so the different results below come from the clear and not from
    // their defaults.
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
    // The carry needs more than 1000 ms. At exactly 1000 no second is added; 16 more make 1016,
    // which gives one second and leaves 16 ms on the clock.
    r.AdvancePlayClock(1000);
    EXPECT_EQ(r.PlaySeconds, 0);  // exactly 1000 waits for the next frame
    r.AdvancePlayClock(16);
    EXPECT_EQ(r.PlaySeconds, 1);
    EXPECT_EQ(r.PlayClockMs, 16);

    r.PlaySeconds = 59;
    r.PlayMinutes = 59;
    r.PlayHours = 23;
    // 995 + 16 = 1011 passes the limit and adds a second. At 23:59:59 that second has to carry
    // through minutes and hours into the day within the same call, so every part goes to 0 and
    // PlayDays to 1.
    r.PlayClockMs = 995;
    r.AdvancePlayClock(16);
    EXPECT_EQ(r.PlaySeconds, 0);
    EXPECT_EQ(r.PlayMinutes, 0);
    EXPECT_EQ(r.PlayHours, 0);
    EXPECT_EQ(r.PlayDays, 1);
}

TEST(ProgressRecordTest, SwitchStatesOfALevelAreReplacedTogether) {
    ProgressRecord r;
    // The b.tmx entry has the same position as the first a.tmx entry, so it survives only if the
    // replacement goes by level name.
    r.SwitchStates = {ItemRecord("a.tmx", "True", {1, 1}), ItemRecord("b.tmx", "True", {1, 1}),
                      ItemRecord("a.tmx", "False", {2, 2})};
    // The new list names just the switch at {1, 1}, yet the old a.tmx entry at {2, 2} must go as
    // well: a level's states are swapped as a whole, not merged by position. Three entries less
    // two plus one leaves two.
    r.ReplaceSwitchStates("a.tmx", {ItemRecord("a.tmx", "False", {1, 1})});
    ASSERT_EQ(r.SwitchStates.size(), 2u);
    // The kept entry comes first because the new states are added at the end.
    EXPECT_EQ(r.SwitchStates[0].LevelName, "b.tmx");
    EXPECT_EQ(r.SwitchStates[1].Tag, "False");
}

}  // namespace
}  // namespace game
