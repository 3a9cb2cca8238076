// The game itself, headless and in this process: the frames leave out the fill nobody would see.
// Under the flight's view, which covers the whole picture, play is still drawn (its draws throw the
// shared dice) but makes no pixels; a full-screen wash is added once, straight onto the picture,
// rather than drawn into the glow layer and laid over the picture with it, frozen layer or not; the
// glow layer is cleared only where earlier frames drew into it.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "InProcessRun.h"
#include "combat/RapidShot.h"
#include "dialogue/FlightSequence.h"
#include "fw/RenderTarget2D.h"
#include "fw/Texture2D.h"
#include "gameplay/GameplayScreen.h"
#include "names/LevelNames.h"
#include "names/StoryBeat.h"
#include "ui/PauseMenu.h"

namespace game {
namespace {

class UnseenFillRunTest : public test::InProcessRun {
protected:
    UnseenFillRunTest() : InProcessRun("gameplay-unseen-fill") {}

    // One frame with pixels, its draws recorded.
    void StepWithPixels() {
        fw::GraphicsDevice& device = *game.Device();
        const bool rasterizing = device.Rasterizing();
        MainGame::Batch->ClearRecorded();
        device.SetRasterizing(true);
        Step();
        device.SetRasterizing(rasterizing);
    }
    static int DrawsOf(const std::shared_ptr<fw::Texture2D>& texture, fw::BlendState blend) {
        int n = 0;
        for (const fw::DrawRecord& r : MainGame::Batch->Recorded())
            n += texture && r.Texture == texture->Name() && r.Blend == blend && r.Rasterized ? 1 : 0;
        return n;
    }
};

TEST_F(UnseenFillRunTest, TheFlightsViewLeavesPlayUnderItWithoutPixels) {
    ASSERT_TRUE(StartTitle(7, true));
    const std::string room = levelname::LevelNameFlightRoom;
    ASSERT_TRUE(WriteSlotAt(room, StoryBeat::CraftBoarded, {300.0f, 50.0f}));
    const std::shared_ptr<FlightSequence> flight = MainGame::FlightSequenceInstance;
    ASSERT_TRUE(flight);
    {
        const Unseen unseen(game);
        ContinueFromTitle(1);
        ASSERT_TRUE(StepUntil(
            [&] { return MainGame::CurrentLevelName() == room && !MainGame::LevelLoading && flight->IsActive; },
            ScreenFrameLimit));
        // Past the opening's black cover, well before the closing one.
        Steps(100);
    }
    ASSERT_TRUE(flight->IsActive);
    StepWithPixels();
    int tiles = 0;
    int craft = 0;
    for (const fw::DrawRecord& r : MainGame::Batch->Recorded()) {
        if (r.Texture.rfind("tiles/", 0) == 0) {
            ++tiles;
            EXPECT_FALSE(r.Rasterized) << r.Texture << " makes pixels under the flight's view";
        }
        craft += flight->ShipSheet && r.Texture == flight->ShipSheet->Name() && r.Rasterized ? 1 : 0;
    }
    EXPECT_GT(tiles, 0) << "the level is still drawn under the flight";
    EXPECT_GT(craft, 0) << "the flight shows";
}

TEST_F(UnseenFillRunTest, AFullScreenWashIsAddedStraightOntoThePictureFrozenLayerOrNot) {
    ASSERT_TRUE(StartNewGame(8, true));
    ASSERT_EQ(GameplayScreen::CompositePass(MainGame::EffectPassMode), 0)
        << "a room whose composite adds the glow once";
    // A white flash, as a blast nearby gives.
    MainGame::TintCounter2 = 90;
    StepWithPixels();
    EXPECT_EQ(DrawsOf(MainGame::FadeTexture, fw::BlendState::AddLight), 1);
    EXPECT_EQ(DrawsOf(MainGame::FadeTexture, fw::BlendState::Additive), 0) << "the wash went through the layer";

    Tap(fw::Keys::P);
    ASSERT_TRUE(MainGame::PauseMenuInstance->IsOpen);
    StepWithPixels();
    EXPECT_EQ(DrawsOf(MainGame::FadeTexture, fw::BlendState::AddLight), 1) << "the frozen layer's wash";
    EXPECT_EQ(DrawsOf(MainGame::FadeTexture, fw::BlendState::Additive), 0);
}

// However the frames before drew into it, with pixels or without, the glow layer holds this frame's
// glows and nothing else, as a whole clear would leave it (a new target is cleared whole).
TEST_F(UnseenFillRunTest, TheGlowLayerHoldsOnlyThisFramesGlows) {
    ASSERT_TRUE(StartNewGame(9));
    const fw::Vector2 at = MainGame::PlayerInstance->Position;
    for (int n = 0; n < 4; ++n)
        MainGame::Projectiles.push_back(std::make_shared<RapidShot>(
            at + fw::Vector2(60.0f * static_cast<float>(n), -30.0f), fw::Vector2(2.0f, 0.0f), 0));
    StepWithPixels();
    Step();
    MainGame::Projectiles.clear();
    Step();
    StepWithPixels();
    const std::shared_ptr<fw::RenderTarget2D> layer = MainGame::EntityTarget;
    ASSERT_TRUE(layer);
    const std::vector<fw::Color> held = layer->GetData();
    MainGame::EntityTarget =
        std::make_shared<fw::RenderTarget2D>(*game.Device(), layer->Width(), layer->Height(), layer->Name());
    game.DrawAgainWithPixels();
    EXPECT_TRUE(MainGame::EntityTarget->GetData() == held) << "an earlier frame's glow is left in the layer";
}

}  // namespace
}  // namespace game
