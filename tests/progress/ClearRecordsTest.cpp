/*
 * Checks the text of a clear record line and that each recorded clear appends one.
 */
#include <gtest/gtest.h>

#include "progress/ClearRecords.h"
#include "progress/ProgressRecord.h"
#include "shell/MainGame.h"

namespace {

TEST(ClearRecordsTest, PlayTimePartsHaveTwoDigits) {
    // The fraction after the seconds is cut off and 1, 5, 9 are padded to 01:05:09; 123 hours keep
    // all three digits.
    EXPECT_EQ(game::ClearRecords::FormatLine("13:04:59.123", 1, 5, 9, "key"), "13:04:59 - 01:05:09 - key");
    EXPECT_EQ(game::ClearRecords::FormatLine("01:00:00", 123, 45, 0, "k"), "01:00:00 - 123:45:00 - k");
}

TEST(ClearRecordsTest, EveryCallAddsALine) {
    game::MainGame::ProgressRecordInstance = std::make_shared<game::ProgressRecord>();
    game::MainGame::ProgressRecordInstance->PlayHours = 2;
    game::ClearRecords records;
    records.RecordClear(game::ClearRecords::KeyChainedMaw);
    // The same key again must add a second line, not replace the first.
    records.RecordClear(game::ClearRecords::KeyChainedMaw);
    ASSERT_EQ(records.Records.size(), 2u);
    EXPECT_NE(records.Records[0].find(" - 02:00:00 - "), std::string::npos);
    EXPECT_EQ(records.Records[0].substr(records.Records[0].size() - 15), game::ClearRecords::KeyChainedMaw);
}

}  // namespace
