#include <gtest/gtest.h>

#include "level/LevelValues.h"

namespace game {
namespace LevelValuesTestFile {
namespace {

using namespace levelvalue;

TEST(LevelValuesTest, Integers) {
    EXPECT_EQ(ParseInt(" -42 "), -42);
    EXPECT_EQ(ParseInt("+7"), 7);
    EXPECT_EQ(ParseInt("2147483647"), 2147483647);
    EXPECT_EQ(ParseInt("-2147483648"), -2147483647 - 1);
    for (const char* bad : {"", " ", "5.5", "2147483648", "12a", "- 3", "0x10", "1e3"})
        EXPECT_FALSE(ParseInt(bad).has_value()) << bad;
}

TEST(LevelValuesTest, DecimalsUseAPointWhateverTheLocale) {
    EXPECT_FLOAT_EQ(*ParseDecimal("0.115"), 0.115f);
    // A comma ends the number: never a digit group, so "1,2147483647" is no twelve billion.
    EXPECT_FLOAT_EQ(*ParseDecimal(" -1,234.5 "), -1.0f);
    EXPECT_FLOAT_EQ(*ParseDecimal("1,2147483647"), 1.0f);
    EXPECT_FLOAT_EQ(*ParseDecimal("2.5,7"), 2.5f);
    EXPECT_FLOAT_EQ(*ParseDecimal("2e3"), 2000.0f);
    EXPECT_FLOAT_EQ(*ParseDecimal(".5"), 0.5f);
    for (const char* bad : {"", "1.5.5", "abc", "1e", "inf", "nan", "1e40", ",5", "-,5"})
        EXPECT_FALSE(ParseDecimal(bad).has_value()) << bad;
}

TEST(LevelValuesTest, BooleansBytesAndLists) {
    EXPECT_EQ(ParseBool(" TRUE "), true);
    EXPECT_EQ(ParseBool("False"), false);
    EXPECT_FALSE(ParseBool("1").has_value());
    EXPECT_EQ(ParseByte("255"), 255);
    EXPECT_FALSE(ParseByte("256").has_value());
    EXPECT_FALSE(ParseByte("-1").has_value());
    EXPECT_EQ(ParseIntList("0, 1,2"), (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(ParseIntList("1,,2").has_value());
    EXPECT_EQ(ParseUnsigned("4294967295"), 4294967295u);
    EXPECT_FALSE(ParseUnsigned("4294967296").has_value());
}

}  // namespace
}  // namespace LevelValuesTestFile
}  // namespace game
