/*
 * Checks the numbered message table: which numbers build a message, how many of them do, and that
 * the boolean argument changes the text of some messages but not of others.
 */
#include <gtest/gtest.h>

#include "progress/TextTable.h"

namespace {

TEST(TextTableTest, UnknownNumbersLeaveBothOutputsEmpty) {
    for (int n : {5, 33, 46, 48, 93, 106, -1}) {
        // Both strings start non-empty, so the checks below show that a refused number clears them
        // and does not merely leave them alone.
        std::string title = "old", text = "old";
        EXPECT_FALSE(game::TextTable::Build(n, true, title, text));
        EXPECT_EQ(title, "") << n;
        EXPECT_EQ(text, "") << n;
    }
}

TEST(TextTableTest, HundredAndOneMessagesEachWithTitleAndText) {
    int known = 0;
    for (int n = 0; n < game::TextTable::MessageCount; ++n) {
        std::string title, text;
        if (game::TextTable::Build(n, true, title, text)) {
            ++known;
            EXPECT_FALSE(title.empty()) << n;
            EXPECT_FALSE(text.empty()) << n;
        }
    }
    EXPECT_EQ(known, 101);
}

TEST(TextTableTest, NamePiecesFollowTheSpriteSet) {
    for (int n : {3, 6, 8, 9, 21, 52}) {
        std::string t1, x1, t2, x2;
        game::TextTable::Build(n, true, t1, x1);
        game::TextTable::Build(n, false, t2, x2);
        EXPECT_NE(x1, x2) << n;
    }
    std::string title, text;
    game::TextTable::Build(10, true, title, text);
    std::string title2, text2;
    game::TextTable::Build(10, false, title2, text2);
    // Message 10 is the counterpart to the loop above: its text must not depend on the flag.
    EXPECT_EQ(text, text2);
}

}  // namespace
