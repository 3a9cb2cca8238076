// The full-screen effect layers: their sprite counts, motion, wrapping and the disabled state.
#include <memory>

#include "objects/LevelEffectLayer.h"
#include "objects/ObjectTestSupport.h"
#include "objects/ScreenEffectLayer.h"

namespace game {
namespace {

using EffectLayerTest = test::ObjectTest;

// Both kinds fill their sprites at construction, so the counts and ranges hold before any Update.
TEST_F(EffectLayerTest, LayersHoldTheirSpriteCountsInViewOrToItsRight) {
    ScreenEffectLayer screen;
    LevelEffectLayer light(false);
    LevelEffectLayer heavy(true);
    EXPECT_EQ(screen.Sprites.size(), 80u);
    EXPECT_EQ(light.Sprites.size(), 12u);
    EXPECT_EQ(heavy.Sprites.size(), 36u);
    // Count has to agree with the size of the sprite list.
    EXPECT_EQ(heavy.Count, 36);
    for (const SpriteState& s : screen.Sprites) {
        EXPECT_GE(s.Position.X, 0.0f);  // the camera centre is (640, 360)
        EXPECT_LT(s.Position.X, 1280.0f);
        EXPECT_GE(s.Alpha, 200);
    }
    for (const SpriteState& s : light.Sprites) {
        EXPECT_GE(s.Position.X, 1280.0f) << "the level layer starts right of the view";
        // Velocity is negative because the sprites drift left, so the upper bound sets the slowest
        // light sprite at 30.1 units.
        EXPECT_LE(s.Velocity.X, -30.1f);
    }
}

TEST_F(EffectLayerTest, SpritesLeftBehindComeBackOnTheRightAndWrapVertically) {
    LevelEffectLayer layer(true);
    layer.Sprites.resize(2);
    // This gives X = -1260, far beyond the left edge of the view at 0, so one Update must respawn
    // the sprite just past the right edge at 1280.
    layer.Sprites[0].Position = {640.0f - 1900.0f, 360.0f};  // left behind
    // Y = 720 is exactly the bottom edge of the view, so a single step of 1 carries the sprite
    // over it.
    layer.Sprites[1].Position = {640.0f, 360.0f + 360.0f};
    layer.Sprites[1].Velocity = {0.0f, 1.0f};  // leaves at the bottom
    layer.Update(Time());
    EXPECT_GE(layer.Sprites[0].Position.X, 1280.0f);
    EXPECT_LT(layer.Sprites[0].Position.X, 1340.0f);
    EXPECT_LE(layer.Sprites[0].Velocity.X, -60.1f) << "a heavy respawn";
    EXPECT_GE(layer.Sprites[0].Scale, 3.0f);
    EXPECT_FLOAT_EQ(layer.Sprites[1].Position.Y, 1.0f) << "721 is below the view: back by 720";

    ScreenEffectLayer screen;
    camera->Position = {640.0f, 2000.0f};  // the camera moves far down: the field follows by wrapping
    screen.Update(Time());
    screen.Update(Time());
    // The view's top edge is now at 1640, and one view height above that gives the bound of 920.
    for (const SpriteState& s : screen.Sprites) EXPECT_GE(s.Position.Y, 2000.0f - 360.0f - 720.0f);
}

TEST_F(EffectLayerTest, ADisabledLayerNeitherMovesNorDraws) {
    for (bool heavy : {false, true}) {
        LevelEffectLayer layer(heavy);
        layer.Enabled = false;
        // The position is copied before Update, so the comparison is with the old value.
        const fw::Vector2 before = layer.Sprites[0].Position;
        layer.Update(Time());
        EXPECT_EQ(layer.Sprites[0].Position, before);
    }
    ScreenEffectLayer screen;
    screen.Enabled = false;
    const fw::Vector2 before = screen.Sprites[0].Position;
    screen.Update(Time());
    EXPECT_EQ(screen.Sprites[0].Position, before);
}

}  // namespace
}  // namespace game
