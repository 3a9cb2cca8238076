/*
 * Checks text measuring and font loading against the real DejaVu faces in the font folder. Sizes
 * in pixels are not hard-coded: a test compares one measurement with another, or with a second
 * font loaded directly from a .ttf as reference. Description files are written to a temporary
 * folder first, then loaded by path.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "GlTestEnvironment.h"
#include "fw/SpriteFont.h"

namespace {

std::shared_ptr<fw::SpriteFont> Sans(int size, float spacing = 0.0f) {
    return fw::SpriteFont::FromTtf("Fonts/Sans", fw::SpriteFont::FontDirectory() + "/DejaVuSans.ttf", size, spacing);
}

TEST(SpriteFont, MeasuresLinesAndWidths) {
    auto font = Sans(20);
    ASSERT_TRUE(font);
    EXPECT_GT(font->LineSpacing(), 15);
    fw::Vector2 one = font->MeasureString("Hello");
    EXPECT_GT(one.X, 20.0f);
    EXPECT_FLOAT_EQ(one.Y, static_cast<float>(font->LineSpacing()));
    // The trailing newline opens a third, empty line that counts toward the height, while the
    // width is that of the widest line.
    fw::Vector2 three = font->MeasureString("Hello\nthe wider line\n");
    EXPECT_FLOAT_EQ(three.Y, 3.0f * font->LineSpacing());
    EXPECT_FLOAT_EQ(three.X, font->MeasureString("the wider line").X);
    // Empty text has no height at all, not one line's.
    EXPECT_EQ(font->MeasureString(""), fw::Vector2(0, 0));

    font->SetLineSpacing(40);
    EXPECT_FLOAT_EQ(font->MeasureString("a\nb").Y, 80.0f);
}

TEST(SpriteFont, SpacingAddsBetweenCharacters) {
    auto plain = Sans(16);
    auto spaced = Sans(16, 3.0f);
    ASSERT_TRUE(plain && spaced);
    // Spacing goes into the gaps only: four characters have three gaps, 3 * 3 = 9, and a single
    // character has none.
    EXPECT_FLOAT_EQ(spaced->MeasureString("abcd").X, plain->MeasureString("abcd").X + 9.0f);
    EXPECT_FLOAT_EQ(spaced->MeasureString("a").X, plain->MeasureString("a").X);
}

TEST(SpriteFont, UnknownCharactersMeasureAsTheDefaultCharacter) {
    auto font = Sans(16);
    ASSERT_TRUE(font);
    float question = font->MeasureString("?").X;
    // Three bytes decode to one character, so one default character's width is expected, not
    // three.
    EXPECT_FLOAT_EQ(font->MeasureString("\xE2\x82\xAC").X, question);  // the euro sign is outside Latin-1
    EXPECT_FLOAT_EQ(font->MeasureString("\xFF").X, question);          // broken UTF-8
    EXPECT_GT(font->MeasureString("\xC3\xA9").X, 0.0f);                // é is covered
    EXPECT_NE(font->MeasureString("\xC3\xA9").X, question);
}

TEST(SpriteFont, DescriptionFileChoosesFaceAndSize) {
    fwtest::TempDir dir;
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // font is loaded.
    std::ofstream(dir.Path() / "Big.font") << "# title font\nface=DejaVuSans-Bold.ttf size=32 spacing=1\n";
    auto font = fw::SpriteFont::FromDescription("Fonts/Big", (dir.Path() / "Big.font").string());
    ASSERT_TRUE(font);
    auto reference = fw::SpriteFont::FromTtf("ref", fw::SpriteFont::FontDirectory() + "/DejaVuSans-Bold.ttf", 32, 1.0f);
    EXPECT_EQ(font->Name(), "Fonts/Big");
    EXPECT_EQ(font->LineSpacing(), reference->LineSpacing());
    EXPECT_FLOAT_EQ(font->Spacing(), 1.0f);
    EXPECT_FLOAT_EQ(font->MeasureString("Title").X, reference->MeasureString("Title").X);
}

TEST(SpriteFont, MissingOrBadDescriptionFallsBackWithALogLine) {
    fwtest::TempDir dir;
    std::ofstream(dir.Path() / "Bad.font") << "face=../../etc/passwd size=100000\n";
    auto reference = Sans(16);
    for (const std::string name : {"Missing", "Bad"}) {
        SCOPED_TRACE(name);
        // A fresh capture each round keeps one name's log lines from satisfying the other's check.
        fwtest::LogCapture log;
        auto font = fw::SpriteFont::FromDescription(name, (dir.Path() / (name + ".font")).string());
        ASSERT_TRUE(font);
        EXPECT_EQ(font->LineSpacing(), reference->LineSpacing());
        EXPECT_GE(log.Count(name), 1);
    }
}

}  // namespace
