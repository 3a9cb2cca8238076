/*
 * Checks that key codes and their names convert both ways. KeyName always gives text, falling back
 * to the decimal number for a code such as 200, while KeyFromName returns an optional that is
 * empty when the text is no key.
 */
#include <gtest/gtest.h>

#include "fw/Keys.h"

namespace fw {
namespace {

TEST(KeysTest, NamesMatchCodes) {
    struct Case {
        Keys key;
        int code;
        const char* name;
    };
    const Case cases[] = {
        {Keys::Back, 8, "Back"},
        {Keys::Enter, 13, "Enter"},
        {Keys::Space, 32, "Space"},
        {Keys::Left, 37, "Left"},
        {Keys::Down, 40, "Down"},
        {Keys::D0, 48, "D0"},
        {Keys::D7, 55, "D7"},
        {Keys::A, 65, "A"},
        {Keys::Z, 90, "Z"},
        {Keys::NumPad3, 99, "NumPad3"},
        {Keys::F1, 112, "F1"},
        {Keys::F12, 123, "F12"},
        {Keys::LeftShift, 160, "LeftShift"},
        {Keys::RightAlt, 165, "RightAlt"},
        {Keys::OemComma, 188, "OemComma"},
        {Keys::OemQuotes, 222, "OemQuotes"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(c.key), c.code) << c.name;
        EXPECT_EQ(KeyName(c.key), c.name);
        EXPECT_EQ(KeyFromName(c.name), c.key) << c.name;
    }
}

TEST(KeysTest, EveryCodeRoundTripsThroughItsName) {
    // Codes without a name of their own are covered too, since their number reads back as the same
    // code.
    for (int code = 0; code < KeyCodeLimit; ++code) {
        Keys k = static_cast<Keys>(code);
        EXPECT_EQ(KeyFromName(KeyName(k)), k) << KeyName(k);
    }
}

TEST(KeysTest, ReadingIgnoresCaseAndTakesNumbers) {
    EXPECT_EQ(KeyFromName("space"), Keys::Space);
    EXPECT_EQ(KeyFromName("OEMCOMMA"), Keys::OemComma);
    EXPECT_EQ(KeyFromName("z"), Keys::Z);
    EXPECT_EQ(KeyFromName("200"), static_cast<Keys>(200));
    EXPECT_EQ(KeyName(static_cast<Keys>(200)), "200");
    // Negative codes can be written but not read back, so the round trip holds only inside the
    // table.
    EXPECT_EQ(KeyName(static_cast<Keys>(-3)), "-3");
}

TEST(KeysTest, UnknownTextGivesNothing) {
    // Text must match as a whole: "Left " is not trimmed, and "12a" is not read as 12. Numbers
    // outside the table, 256 and -1, are refused.
    for (const char* text : {"", "Foo", "256", "-1", "Left ", "D10", "12a"}) {
        EXPECT_FALSE(KeyFromName(text).has_value()) << "'" << text << "'";
    }
}

}  // namespace
}  // namespace fw
