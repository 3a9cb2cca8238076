/*
 * Loads small levels from generated text and checks what the reader made of each decoration's
 * attributes and properties. A test joins objects into one string, Read puts it into a level file
 * and loads it, and the results are read from the level's Decorations, its LoadWarnings or the
 * captured log. The settings object takes another path: it adds no decoration and sets the static
 * MainGame::EffectPassMode.
 */
#include <gtest/gtest.h>

#include "level/DecorSprite.h"
#include "level/LevelKeys.h"
#include "level/LevelTestSupport.h"
#include "names/KindNames.h"
#include "world/DecorReader.h"

namespace game {
namespace {

using test::Object;

class DecorReaderTest : public ::testing::Test {
protected:
    std::shared_ptr<Level> Read(const std::string& decorations) {
        test::LevelFile file;
        file.Decorations = decorations;
        auto level = test::LoadLevel(file);
        EXPECT_NE(level, nullptr);
        return level;
    }
    test::LogCapture log;
};

TEST_F(DecorReaderTest, PositionAttributesAreMapPixelsAndPropertiesWorldUnits) {
    auto level = Read(Object(kind::KindDecor09, 10, 3) + Object(kind::KindDecor09, 10, 3, {{key::KeyX, "100"}}));
    ASSERT_EQ(level->Decorations.size(), 2u);
    // An attribute is scaled by four, so 10, 3 becomes 40, 12. The X property of the second object
    // replaces only its X and is not scaled, which gives 100, 12.
    EXPECT_EQ(level->Decorations[0]->Position, fw::Vector2(40, 12));
    EXPECT_EQ(level->Decorations[1]->Position, fw::Vector2(100, 12));
}

TEST_F(DecorReaderTest, PropertiesByType) {
    auto level = Read(Object(kind::KindDecor09, 0, 0,
                             {{key::KeyAlpha, "127.5"},
                              {key::KeyRed, "10"},
                              {key::KeyBlue, "255"},
                              {key::KeyCount, "2"},
                              {key::KeyAlphaLow, "140"},
                              {key::KeyFadeInStep, "2.0"},
                              {key::KeyHiddenTime, "400"},
                              {key::KeyFrameList, "3,4,5,6"}}));
    const DecorSprite& d = *level->Decorations[0];
    EXPECT_EQ(d.Alpha, 127.5f);
    // No green is given, so it stays at 255.
    EXPECT_EQ(d.Colour, fw::Color(10, 255, 255));
    EXPECT_EQ(d.DrawCount, 2);
    EXPECT_TRUE(d.Fading());
    EXPECT_EQ(d.FadeInStep, 2.0f);
    EXPECT_EQ(d.HiddenTime, 400);
    // The count follows from the four entries of the frame list.
    EXPECT_EQ(d.FrameCount, 4);
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(DecorReaderTest, ValuesOutOfRangeAreRefused) {
    auto level = Read(Object(kind::KindDecor09, 0, 0, {{key::KeyRed, "256"}, {key::KeyCount, "100000"}}));
    // One warning for each refused value: 256 is one past the top of a colour channel. The
    // decoration is still made and keeps its defaults.
    EXPECT_EQ(level->LoadWarnings, 2);
    EXPECT_EQ(level->Decorations[0]->Colour, fw::Color::White());
    EXPECT_EQ(level->Decorations[0]->DrawCount, 1);
}

TEST_F(DecorReaderTest, TheSettingsObjectChoosesTheEffectPassMode) {
    auto level = Read(Object(kind::KindDecorSettings, 0, 0,
                             {{key::KeyDecorEffectMode, "1"}, {key::KeyRed, "9"}, {key::KeyDecorEffectMode, "3"}}));
    EXPECT_EQ(level->Decorations.size(), 0u);
    // The mode is given twice and the later value wins.
    EXPECT_EQ(MainGame::EffectPassMode, 3);
    // Only passes 0 to 3 exist.
    Read(Object(kind::KindDecorSettings, 0, 0, {{key::KeyDecorEffectMode, "7"}}));
    // The mode is static and a load does not reset it, so the refused 7 leaves the 3 of the level
    // before.
    EXPECT_EQ(MainGame::EffectPassMode, 3);
    EXPECT_EQ(log.Count("'DecorEffectMode'"), 1);
}

}  // namespace
}  // namespace game
