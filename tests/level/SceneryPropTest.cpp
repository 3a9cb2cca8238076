/*
 * Checks how a scenery prop picks its frame over time and where and how it is drawn. Update moves
 * the animation, pause and rotation on, mostly in 16 ms frames, and Draw turns the resulting state
 * into at most one recorded sprite. The tests set the prop's public fields directly and compare
 * the recorded source cell, position and colour.
 */
#include <gtest/gtest.h>

#include "fw/SpriteBatch.h"
#include "level/LevelTestSupport.h"
#include "level/SceneryProp.h"
#include "names/KindNames.h"
#include "shared/Camera.h"

namespace game {
namespace {

class SceneryPropTest : public ::testing::Test {
protected:
    void SetUp() override { prop.Texture = std::make_shared<fw::Texture2D>("sheet", 256, 256); }
    // The batch has no device and records its draws instead. The records are returned by value, so
    // they outlive the batch.
    std::vector<fw::DrawRecord> Draw(bool editor = false) {
        fw::SpriteBatch batch(nullptr);
        batch.SetRecording(true);
        batch.Begin();
        if (editor)
            prop.DrawInEditor(batch, prop.Position);
        else
            prop.Draw(batch);
        batch.End();
        return batch.Recorded();
    }
    SceneryProp prop;
};

TEST_F(SceneryPropTest, AFrameStepsWhenTheTimerPassesTheFrameLength) {
    prop.FrameCount = 5;
    prop.FramesPerSecond = 10.0f;
    for (int i = 0; i < 6; ++i) prop.Update(test::OneFrame);
    EXPECT_EQ(prop.Frame, 0);  // 96 ms
    prop.Update(test::OneFrame);
    EXPECT_EQ(prop.Frame, 1);  // 112 ms passes 100; the rest is dropped
    for (int i = 0; i < 7; ++i) prop.Update(test::OneFrame);
    EXPECT_EQ(prop.Frame, 2);
    // A rate of 0 never steps.
    prop.FramesPerSecond = 0.0f;
    for (int i = 0; i < 500; ++i) prop.Update(test::OneFrame);
    EXPECT_EQ(prop.Frame, 2);
}

TEST_F(SceneryPropTest, PingPongShowsEachEndTwice) {
    prop.FrameCount = 4;
    // A frame lasts 0.1 ms at this rate, so every 16 ms update is past it, yet steps by one frame
    // only.
    prop.FramesPerSecond = 10000.0f;
    prop.PingPong = true;
    std::vector<int> frames{prop.Frame};
    for (int i = 0; i < 9; ++i) {
        prop.Update(test::OneFrame);
        frames.push_back(prop.Frame);
    }
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3, 3, 2, 1, 0, 0, 1}));
}

TEST_F(SceneryPropTest, ThePausingKindHidesAfterItsLastFrame) {
    prop.Kind = kind::KindSceneryPausing;
    prop.FrameCount = 2;
    prop.FrameWidth = prop.FrameHeight = 4;
    prop.FramesPerSecond = 10000.0f;
    prop.Update(test::OneFrame);
    prop.Update(test::OneFrame);
    // The length of the pause is known only as a range, so the test reads the counter and runs
    // that many updates. They must be asserts: the loop below depends on the value.
    ASSERT_GE(prop.PauseCounter, 5);
    ASSERT_LE(prop.PauseCounter, 99);
    EXPECT_EQ(prop.Frame, 0);
    EXPECT_TRUE(Draw().empty());
    EXPECT_EQ(Draw(true).size(), 1u);  // the editor still shows it
    int pause = prop.PauseCounter;
    for (int i = 0; i < pause; ++i) prop.Update(test::OneFrame);
    // Still frame 0 despite the high rate: the updates of the pause count it down and step no
    // frame.
    EXPECT_EQ(prop.Frame, 0);
    EXPECT_EQ(Draw().size(), 1u);
}

TEST_F(SceneryPropTest, RotationWrapsToZeroPast360) {
    prop.Rotating = true;
    prop.Rotation = 350.0f;
    prop.RotationSpeed = 15.0f;
    prop.Update(test::OneFrame);
    // 350 + 15 = 365 restarts at 0, not at the remainder 5. A negative angle is left as it is.
    EXPECT_EQ(prop.Rotation, 0.0f);
    prop.Rotation = -10.0f;
    prop.RotationSpeed = 0.0f;
    prop.Update(test::OneFrame);
    EXPECT_EQ(prop.Rotation, -10.0f);
}

TEST_F(SceneryPropTest, DrawPlacesTheCellAtFourTimesItsSize) {
    prop.Position = {100.7f, 50.2f};
    prop.FrameWidth = 10;
    prop.FrameHeight = 6;
    prop.Frame = 15;
    prop.Frames = {0, 1};  // two entries: ignored
    prop.Shade = 55;
    prop.Alpha = 255;
    prop.Depth = 23.0f;
    prop.FlipHorizontal = true;
    prop.Update(fw::GameTime{});
    auto draws = Draw();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].Source, fw::Rectangle(0, 6, 10, 6));  // cell 15: first column of the second row
    // The position loses its fraction, then half the cell at four times its size is added, since
    // the origin is the cell's centre: 10 * 4 / 2 = 20 and 6 * 4 / 2 = 12.
    EXPECT_EQ(draws[0].Position, fw::Vector2(100 + 20, 50 + 12));
    EXPECT_EQ(draws[0].Origin, fw::Vector2(5, 3));
    // Shade darkens: 255 - 55 = 200 in each colour channel.
    EXPECT_EQ(draws[0].Color, fw::Color(200, 200, 200, 255));
    EXPECT_EQ(draws[0].Effects, fw::SpriteEffects::FlipHorizontally);
    EXPECT_EQ(draws[0].Depth, 23.0f);
    EXPECT_EQ(prop.DrawPosition, draws[0].Position);
    // A quarter turn moves the sprite so that it turns about its cell's corner.
    prop.Rotation = 90.0f;
    // Turned, the 40 by 24 cell covers 24 by 40, so its centre lies 12 and 20 from the position
    // instead of 20 and 12. That is the shift of -8 and +8, and it keeps the top left corner at
    // (100, 50).
    EXPECT_EQ(Draw()[0].Position, fw::Vector2(100 - 8 + 20, 50 + 8 + 12));
    prop.Rotation = 180.0f;
    EXPECT_EQ(Draw()[0].Position, fw::Vector2(100 + 20, 50 + 12));
}

TEST_F(SceneryPropTest, AFrameListShorterThanTheCountShowsItsLastEntry) {
    prop.FrameWidth = prop.FrameHeight = 8;
    prop.Frames = {4, 5, 6};
    prop.FrameCount = 9;
    prop.Frame = 7;
    auto draws = Draw();
    ASSERT_EQ(draws.size(), 1u);
    // Frame 7 is past the three entries, so the last one, cell 6, is shown.
    EXPECT_EQ(draws[0].Source, fw::Rectangle(6 * 8, 0, 8, 8));
    // A frame or a list entry past the texture's cells shows its last cell.
    prop.Frames = {1};
    prop.Frame = 40;
    // A list of one entry is ignored as well, so frame 40 itself is held to the last cell: column
    // 14 of the second row, number 29 at fifteen cells a row. Entry 77 below ends there too.
    EXPECT_EQ(Draw()[0].Source, fw::Rectangle(14 * 8, 8, 8, 8));
    prop.Frames = {4, 5, 77};
    prop.Frame = 2;
    EXPECT_EQ(Draw()[0].Source, fw::Rectangle(14 * 8, 8, 8, 8));
}

TEST_F(SceneryPropTest, ParallaxAppliesOnlyPastTheSmallPlayfield) {
    auto level = std::make_shared<Level>();
    level->PlayfieldHeight = 11;
    MainGame::CurrentLevel = level;
    MainGame::CameraInstance = std::make_shared<Camera>(nullptr);
    MainGame::CameraInstance->Position = {1000.0f, 900.0f};
    prop.FrameWidth = prop.FrameHeight = 8;
    prop.Parallax = {0.5f, 0.5f};
    level->PlayfieldWidth = 21;
    EXPECT_EQ(Draw()[0].Position, fw::Vector2(16, 16));
    level->PlayfieldWidth = 22;
    // Each axis is judged by its own playfield size: width 22 lets X shift by 180, while height 11
    // keeps Y at 16 although its factor is also 0.5.
    EXPECT_EQ(Draw()[0].Position, fw::Vector2(16 - 180, 16));
    EXPECT_EQ(prop.ParallaxOffset, fw::Vector2(180, 0));
}

}  // namespace
}  // namespace game
