// The game itself, headless and in this process: the runs draw their frames without pixels and
// draw a frame again, with pixels, for its picture. Drawn again, a frame is the frame the step
// drew, and play goes on as if it had been drawn once: the shared random numbers that drawing takes
// (flickering glows), the draw counters and the recorded draws are as the step left them.
#include <algorithm>
#include <iterator>
#include <memory>

#include <gtest/gtest.h>

#include "InProcessRun.h"
#include "combat/RapidShot.h"

namespace game {
namespace {

class FrameDrawnAgainRunTest : public test::InProcessRun {
protected:
    FrameDrawnAgainRunTest() : InProcessRun("gameplay-frame-drawn-again") {}

    static bool SamePosition(const fw::Random::Position& a, const fw::Random::Position& b) {
        return a.Next == b.Next && a.NextP == b.NextP && std::equal(std::begin(a.State), std::end(a.State), b.State);
    }
};

TEST_F(FrameDrawnAgainRunTest, AFrameDrawnAgainIsTheSamePictureAndLeavesPlayAsItWas) {
    ASSERT_TRUE(StartNewGame(5, true));
    fw::GraphicsDevice& device = *game.Device();
    // Standing, then with shots in flight beside the player (their glows flicker at random).
    for (const int shots : {0, 6}) {
        SCOPED_TRACE(shots);
        const fw::Vector2 at = MainGame::PlayerInstance->Position;
        for (int n = 0; n < shots; ++n)
            MainGame::Projectiles.push_back(std::make_shared<RapidShot>(
                at + fw::Vector2(40.0f * static_cast<float>(n), -20.0f), fw::Vector2(1.0f, 0.0f), 0));
        Steps(2);
        MainGame::Batch->ClearRecorded();
        device.SetRasterizing(true);
        game.Step();
        device.SetRasterizing(false);
        const fw::PixelData drawn = device.ReadBackBufferPixels();
        const fw::Random::Position random = MainGame::SharedRandom.Save();
        const size_t records = MainGame::Batch->Recorded().size();
        const int draws = game.DrawCount;
        const int loadingCounter = MainGame::LoadingTextCounter;
        ASSERT_GT(records, 0u);

        game.DrawAgainWithPixels();
        const fw::PixelData again = device.ReadBackBufferPixels();
        EXPECT_TRUE(drawn.Pixels == again.Pixels) << "the picture drawn again differs from the frame";
        EXPECT_TRUE(SamePosition(MainGame::SharedRandom.Save(), random)) << "drawing again took random numbers";
        EXPECT_EQ(MainGame::Batch->Recorded().size(), records);
        EXPECT_EQ(game.DrawCount, draws);
        EXPECT_EQ(MainGame::LoadingTextCounter, loadingCounter);
        EXPECT_FALSE(device.Rasterizing()) << "the run's frames stay without pixels";
    }
}

}  // namespace
}  // namespace game
