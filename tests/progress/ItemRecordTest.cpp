/*
 * Checks how an item record is matched to a place in a level and how switch states turn into text
 * and back.
 */
#include <gtest/gtest.h>

#include "progress/ItemRecord.h"

namespace game {
namespace {

TEST(ItemRecordTest, MatchesByLevelAndExactPositionNotByTag) {
    ItemRecord r("gatehouse.tmx", "chest", {448.0f, 64.0f});
    EXPECT_TRUE(r.Matches("gatehouse.tmx", {448.0f, 64.0f}));
    EXPECT_FALSE(r.Matches("detour.tmx", {448.0f, 64.0f}));
    // A quarter is exact in a float, so this is a true difference; no tolerance is applied.
    EXPECT_FALSE(r.Matches("gatehouse.tmx", {448.25f, 64.0f}));  // moved by a fraction
    EXPECT_FALSE(r.Matches("Gatehouse.tmx", {448.0f, 64.0f}));   // names compare exactly
}

TEST(ItemRecordTest, DefaultRecordStandsNowhere) {
    ItemRecord r;
    EXPECT_EQ(r.Position, fw::Vector2(-500.0f, -500.0f));
    EXPECT_TRUE(r.LevelName.empty());
}

TEST(ItemRecordTest, SwitchTagsParseWithoutRegardToCase) {
    for (const char* on : {"True", "true", "TRUE", " tRuE "}) EXPECT_TRUE(ItemRecord::ParseState(on)) << on;
    // The whole word has to match: "truest" begins with "true" and still reads as off.
    for (const char* off : {"False", "false", "", "yes", "truest", "1"})
        EXPECT_FALSE(ItemRecord::ParseState(off)) << off;
    // What StateText writes, ParseState must read back as the same state.
    EXPECT_TRUE(ItemRecord::ParseState(ItemRecord::StateText(true)));
    EXPECT_FALSE(ItemRecord::ParseState(ItemRecord::StateText(false)));
}

}  // namespace
}  // namespace game
