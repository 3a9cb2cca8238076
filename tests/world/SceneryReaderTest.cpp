/*
 * Checks how scenery objects in a level file become SceneryProp objects, and how their properties
 * change the values the catalogue supplies. Each object goes through a whole level load, so the
 * reader is tested in its normal place rather than called directly. Properties take effect in the
 * order they are written, which several expected values depend on, and the log capture shows which
 * values were refused.
 */
#include <gtest/gtest.h>

#include "level/LevelKeys.h"
#include "level/LevelTestSupport.h"
#include "level/SceneryProp.h"
#include "names/KindNames.h"
#include "world/SceneryReader.h"

namespace game {
namespace {

using test::Object;

class SceneryReaderTest : public ::testing::Test {
protected:
    // Puts one object at map pixel (10, 3), loads the level and returns its first prop, or null if
    // loading fails or leaves no scenery. The properties are a list of pairs rather than a map, so
    // a key can be repeated and the order is kept. The shared pointer keeps the prop alive after
    // the level goes out of scope.
    std::shared_ptr<SceneryProp> ReadOne(const std::string& kind,
                                         const std::vector<std::pair<std::string, std::string>>& properties) {
        test::LevelFile file;
        file.Scenery = Object(kind, 10, 3, properties);
        auto level = test::LoadLevel(file);
        if (!level || level->Scenery.empty()) return nullptr;
        return level->Scenery[0];
    }
    test::LogCapture log;
};

TEST_F(SceneryReaderTest, PropsStandAtFourTimesTheirMapPixels) {
    auto prop = ReadOne(kind::KindSceneryPairedGlow, {});
    ASSERT_NE(prop, nullptr);
    // Map pixel (10, 3) times four gives (40, 12).
    EXPECT_EQ(prop->Position, fw::Vector2(40, 12));
    EXPECT_EQ(prop->Kind, kind::KindSceneryPairedGlow);
}

TEST_F(SceneryReaderTest, FrameListsOfOneEntryLeaveTheFrameCount) {
    auto three = ReadOne(kind::KindSceneryPairedGlow, {{key::KeyFrameList, "0,1,2"}});
    EXPECT_EQ(three->Frames, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(three->FrameCount, 3);
    auto one = ReadOne(kind::KindSceneryPairedGlow, {{key::KeyFrameList, "5"}});
    EXPECT_EQ(one->Frames, std::vector<int>{5});
    EXPECT_EQ(one->FrameCount, 6);  // the catalogue's
    // Reading stops at the empty entry: 1 is kept, the 2 after it is dropped, and one message is
    // logged.
    auto bad = ReadOne(kind::KindSceneryPairedGlow, {{key::KeyFrameList, "1,,2"}});
    EXPECT_EQ(bad->Frames, std::vector<int>{1});
    EXPECT_EQ(log.Count("'FrameList'"), 1);
}

TEST_F(SceneryReaderTest, PropertiesByType) {
    auto prop = ReadOne(kind::KindSceneryPairedGlow, {{key::KeyDrawOffsetX, "4"},
                                                      {key::KeyDrawOffsetX, "6"},
                                                      {key::KeyStartFrame, "3"},
                                                      {key::KeyFps, "12"},
                                                      {key::KeySolid, "TRUE"},
                                                      {key::KeyShade, "90"},
                                                      {key::KeyAlpha, "128"},
                                                      {key::KeyParallaxY, "0.5"},
                                                      {key::KeyCollisionWidth, "3"},
                                                      {key::KeyRotation, "90"}});
    EXPECT_EQ(prop->DrawOffset.X, 10.0f);  // both added
    // The one start frame property sets both the current frame and the remembered start.
    EXPECT_EQ(prop->Frame, 3);
    EXPECT_EQ(prop->StartFrame, 3);
    EXPECT_EQ(prop->FramesPerSecond, 12.0f);
    // The value was written as TRUE, so upper case has to be accepted as well as lower case.
    EXPECT_TRUE(prop->Solid);
    EXPECT_EQ(prop->Shade, 90);
    EXPECT_EQ(prop->Alpha, 128);
    EXPECT_EQ(prop->Parallax.Y, 0.5f);
    EXPECT_EQ(prop->CollisionWidth, 3);
    EXPECT_EQ(prop->Rotation, 90.0f);
    EXPECT_EQ(log.Lines().size(), 0u);
    // Shade and alpha are 0 to 255.
    auto dark = ReadOne(kind::KindSceneryPairedGlow, {{key::KeyShade, "300"}});
    // 300 is neither clamped to 255 nor wrapped to 44; it gives 0.
    EXPECT_EQ(dark->Shade, 0);
}

TEST_F(SceneryReaderTest, RandomStartFramesStayInsideTheFrameCountOfTheMoment) {
    for (int seed = 0; seed < 20; ++seed) {
        // Reseeding in each round makes a failing draw repeatable.
        MainGame::SharedRandom.Seed(seed);
        auto prop =
            ReadOne(kind::KindSceneryPairedGlow, {{key::KeyRandomStartFrame, "true"}, {key::KeyFrameCount, "40"}});
        EXPECT_TRUE(prop->RandomStartFrame);
        EXPECT_GE(prop->Frame, 0);
        EXPECT_LT(prop->Frame, 6);  // the catalogue's count, not the later 40
        // With no properties at all, this kind's starting frame must still lie below its own frame
        // count.
        auto pausing = ReadOne(kind::KindSceneryPausing, {});
        EXPECT_LT(pausing->Frame, pausing->FrameCount);
    }
}

}  // namespace
}  // namespace game
