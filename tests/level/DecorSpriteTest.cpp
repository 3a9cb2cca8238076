/*
 * These tests pin down a decoration's fading, drawing and animation. The fixture gives each test a
 * new sprite with a 10 by 6 frame. A test sets its fields, steps it with Update or draws it
 * through a batch that only records, and compares the sprite's state or the recorded draws.
 */
#include <gtest/gtest.h>

#include "fw/SpriteBatch.h"
#include "level/DecorSprite.h"
#include "level/LevelTestSupport.h"

namespace game {
namespace {

class DecorSpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        decor.Texture = std::make_shared<fw::Texture2D>("decor", 256, 256);
        decor.FrameWidth = 10;
        decor.FrameHeight = 6;
    }
    std::vector<fw::DrawRecord> Draw() {
        fw::SpriteBatch batch(nullptr);
        batch.SetRecording(true);
        batch.Begin();
        decor.Draw(batch);
        batch.End();
        return batch.Recorded();
    }
    DecorSprite decor;
};

TEST_F(DecorSpriteTest, AFadingDecorationHoldsFadesAndHoldsAgain) {
    decor.AlphaLow = 140;
    decor.FadeInStep = decor.FadeOutStep = 2.0f;
    int updates = 0;
    while (decor.FadeState != -1) {
        decor.Update(test::OneFrame);
        ++updates;
    }
    // At about 16 ms an update, 62 updates make 992 ms and the 63rd makes 1008.
    EXPECT_EQ(updates, 63);        // the first hidden hold passes 1000 ms
    decor.Update(test::OneFrame);  // already at full alpha: the fade-in ends at once
    EXPECT_EQ(decor.FadeState, 0);
    EXPECT_FALSE(decor.FadedOut);
    while (decor.FadeState != 1) decor.Update(test::OneFrame);
    updates = 0;
    while (decor.FadeState == 1) {
        decor.Update(test::OneFrame);
        ++updates;
    }
    // From 255 down to 140 is 115, and 115 / 2 = 57.5, so the 58th step would reach 139 and is
    // held at 140.
    EXPECT_EQ(updates, 58);
    EXPECT_EQ(decor.Alpha, 140.0f);
    EXPECT_TRUE(decor.FadedOut);
}

TEST_F(DecorSpriteTest, DrawCountDrawsTheSameSpriteOverItself) {
    decor.DrawCount = 2;
    decor.Position = {40, 12};
    decor.Alpha = 100.9f;
    decor.Colour = fw::Color(10, 20, 30);
    auto draws = Draw();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].Position, draws[1].Position);
    // The draw position is the frame's centre at four times its size: 10 x 4 / 2 = 20 and 6 x 4 /
    // 2 = 12.
    EXPECT_EQ(draws[0].Position, fw::Vector2(40 + 20, 12 + 12));
    EXPECT_EQ(draws[0].Color, fw::Color(10, 20, 30, 100));
    EXPECT_EQ(draws[0].Depth, 1.0f);
}

TEST_F(DecorSpriteTest, QuarterTurnsMoveTheDrawing) {
    for (float rotation : {90.0f, 270.0f, 180.0f}) {
        decor.Rotation = rotation;
        auto draws = Draw();
        // A quarter turn swaps the half extents 20 and 12, so the centre goes to (12, 20) and the
        // drawing's top left corner stays put.
        fw::Vector2 turn = rotation == 180.0f ? fw::Vector2() : fw::Vector2(-8, 8);
        EXPECT_EQ(draws[0].Position, fw::Vector2(20, 12) + turn) << rotation;
    }
}

TEST_F(DecorSpriteTest, AFlickerHidesItAndAFrameBeyondTheListIsClamped) {
    decor.FlickerTimer = 100.0f;
    EXPECT_TRUE(Draw().empty());
    decor.FlickerTimer = 0.0f;
    decor.Frames = {2, 3, 4};
    decor.Frame = 12;
    auto draws = Draw();
    ASSERT_EQ(draws.size(), 1u);
    // Frame 12 is held at the last index, 2. That entry names sheet frame 4, and 4 x 10 gives x =
    // 40.
    EXPECT_EQ(draws[0].Source, fw::Rectangle(40, 0, 10, 6));
}

TEST_F(DecorSpriteTest, AnimatedModeWrapsOrBounces) {
    decor.FrameCount = 3;
    decor.FramesPerSecond = 10000.0f;
    std::vector<int> frames;
    for (int i = 0; i < 4; ++i) {
        decor.Update(test::OneFrame);
        frames.push_back(decor.Frame);
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 0, 1}));
    decor.FramesPerSecond = 0.0f;  // a rate of 0 freezes it
    decor.Update(test::OneFrame);
    EXPECT_EQ(decor.Frame, 1);
}

}  // namespace
}  // namespace game
