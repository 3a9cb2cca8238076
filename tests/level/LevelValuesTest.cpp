/*
 * Pins down how text from a level file becomes numbers, flags and lists, and which text the values
 * are written back as. The parsers return an optional that is empty for refused text. An empty
 * optional equals no value, so comparing one with the expected number also proves that the parse
 * succeeded.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "level/LevelValues.h"

namespace game {
namespace {

TEST(LevelValuesTest, Integers) {
    EXPECT_EQ(levelvalue::ParseInt(" -42 "), -42);
    EXPECT_EQ(levelvalue::ParseInt("+7"), 7);
    EXPECT_EQ(levelvalue::ParseInt("2147483647"), 2147483647);
    // Built by subtraction because 2147483648 does not fit an int, so the plain literal would have
    // a wider type.
    EXPECT_EQ(levelvalue::ParseInt("-2147483648"), -2147483647 - 1);
    for (const char* bad : {"", " ", "5.5", "2147483648", "12a", "- 3", "0x10", "1e3"})
        EXPECT_FALSE(levelvalue::ParseInt(bad).has_value()) << bad;
}

TEST(LevelValuesTest, DecimalsUseAPointWhateverTheLocale) {
    EXPECT_FLOAT_EQ(*levelvalue::ParseDecimal("0.115"), 0.115f);
    // A comma ends the number: never a digit group, so "1,2147483647" is no twelve billion.
    EXPECT_FLOAT_EQ(*levelvalue::ParseDecimal(" -1,234.5 "), -1.0f);
    EXPECT_FLOAT_EQ(*levelvalue::ParseDecimal("1,2147483647"), 1.0f);
    EXPECT_FLOAT_EQ(*levelvalue::ParseDecimal("2.5,7"), 2.5f);
    EXPECT_FLOAT_EQ(*levelvalue::ParseDecimal("2e3"), 2000.0f);
    EXPECT_FLOAT_EQ(*levelvalue::ParseDecimal(".5"), 0.5f);
    // 1e40 is beyond the largest float (about 3.4e38), 1e lacks exponent digits, and ,5 has no
    // digit before the comma that would end the number.
    for (const char* bad : {"", "1.5.5", "abc", "1e", "inf", "nan", "1e40", ",5", "-,5"})
        EXPECT_FALSE(levelvalue::ParseDecimal(bad).has_value()) << bad;
}

TEST(LevelValuesTest, BooleansBytesAndLists) {
    EXPECT_EQ(levelvalue::ParseBool(" TRUE "), true);
    EXPECT_EQ(levelvalue::ParseBool("False"), false);
    EXPECT_FALSE(levelvalue::ParseBool("1").has_value());
    EXPECT_EQ(levelvalue::ParseByte("255"), 255);
    EXPECT_FALSE(levelvalue::ParseByte("256").has_value());
    EXPECT_FALSE(levelvalue::ParseByte("-1").has_value());
    EXPECT_EQ(levelvalue::ParseIntList("0, 1,2"), (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(levelvalue::ParseIntList("1,,2").has_value());
    EXPECT_EQ(levelvalue::ParseUnsigned("4294967295"), 4294967295u);
    EXPECT_FALSE(levelvalue::ParseUnsigned("4294967296").has_value());
}

TEST(LevelValuesTest, TextFormsAreTheFileForms) {
    // A third shows the limit of seven significant digits. The exponent form starts between
    // 9999999 and 1e7 at the top, and between 0.0001 and 1e-5 at the bottom.
    const std::vector<std::pair<float, std::string>> floats{
        {64.0f, "64"},    {257.5f, "257.5"},   {0.1f, "0.1"},           {-3.25f, "-3.25"}, {1e7f, "1E+07"},
        {1e-5f, "1E-05"}, {0.0001f, "0.0001"}, {9999999.0f, "9999999"}, {0.115f, "0.115"}, {1.0f / 3.0f, "0.3333333"}};
    for (const auto& [value, text] : floats) EXPECT_EQ(levelvalue::FloatText(value), text) << value;
    EXPECT_EQ(levelvalue::IntText(-12), "-12");
    EXPECT_EQ(levelvalue::BoolText(true), "True");
    EXPECT_EQ(levelvalue::IntListText({4, 5, 6}), "4,5,6");
}

}  // namespace
}  // namespace game
