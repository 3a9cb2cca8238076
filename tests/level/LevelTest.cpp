#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "fw/GlTestEnvironment.h"
#include "fw/RenderTarget2D.h"
#include "fw/SpriteBatch.h"
#include "level/CollisionValues.h"
#include "level/Level.h"
#include "level/LevelTestSupport.h"
#include "objects/structures/FadingCover.h"

namespace game {
namespace {

class LevelDrawTest : public ::testing::Test {
protected:
    void SetUp() override { test::InstallTilesets(); }

    // A level of the given size in cells whose playfield is the whole grid.
    static std::shared_ptr<Level> Blank(int columns, int rows) {
        auto level = std::make_shared<Level>();
        level->Collision = CollisionGrid(rows, columns);
        for (auto& layer : level->Layers) layer = TileLayer(columns, rows);
        level->EmptyLayers.fill(true);
        level->PlayfieldWidth = columns;
        level->PlayfieldHeight = rows;
        return level;
    }
    static void Put(Level& level, int k, int row, int column, TileCell cell) {
        level.Layer(k).Cell(row, column) = cell;
        level.EmptyLayers[static_cast<size_t>(k - 1)] = false;
    }
    std::vector<fw::DrawRecord> Draw(Level& level, fw::Vector2 camera, fw::Rectangle view) {
        fw::SpriteBatch batch(nullptr);
        batch.SetRecording(true);
        batch.Begin();
        level.DrawTiles(batch, camera, view);
        batch.End();
        return batch.Recorded();
    }
    const fw::Rectangle everything{0, 0, 100000, 100000};
    test::LogCapture log;  // quiet
};

TEST_F(LevelDrawTest, TileIdsPickTheirSheetAndSourceRectangle) {
    struct Case {
        int id;
        const char* sheet;
        fw::Rectangle source;
    } cases[] = {
        {1, "tileset1", {0, 0, 16, 16}},         {60, "tileset1", {944, 0, 16, 16}},
        {61, "tileset1", {0, 16, 16, 16}},       {3600, "tileset1", {944, 944, 16, 16}},
        {3601, "tileset2", {0, 0, 16, 16}},      {7200, "tileset2", {944, 944, 16, 16}},
        {32400, "tileset9", {944, 944, 16, 16}},
    };
    for (const Case& c : cases) {
        auto level = Blank(4, 4);
        Put(*level, 3, 1, 2, TileCell{c.id});
        auto draws = Draw(*level, {640, 360}, everything);
        ASSERT_EQ(draws.size(), 1u) << c.id;
        EXPECT_EQ(draws[0].Texture, c.sheet) << c.id;
        EXPECT_EQ(draws[0].Source, c.source) << c.id;
        EXPECT_EQ(draws[0].Position, fw::Vector2(2 * 64 + 32, 64 + 32)) << c.id;
        EXPECT_EQ(draws[0].Origin, fw::Vector2(8, 8));
        EXPECT_EQ(draws[0].Scale, fw::Vector2(4, 4));
        EXPECT_EQ(draws[0].Depth, 30.0f);
    }
}

TEST_F(LevelDrawTest, FlipFlagsTurnOrMirrorTheTile) {
    const float quarter = fw::Pi / 2.0f;
    struct Case {
        bool h, v, d;
        float rotation;
        fw::SpriteEffects effects;
    } cases[] = {
        {false, false, false, 0.0f, fw::SpriteEffects::None},
        {true, false, false, 0.0f, fw::SpriteEffects::FlipHorizontally},
        {false, true, false, 0.0f, fw::SpriteEffects::FlipVertically},
        {true, true, false, 0.0f, fw::SpriteEffects::FlipBoth},
        {true, false, true, quarter, fw::SpriteEffects::None},
        {false, true, true, -quarter, fw::SpriteEffects::None},
        {true, true, true, quarter, fw::SpriteEffects::None},  // H with D comes first
        {false, false, true, 0.0f, fw::SpriteEffects::None},   // D alone draws plain
    };
    for (const Case& c : cases) {
        auto level = Blank(2, 2);
        Put(*level, 1, 0, 0, TileCell{9, c.h, c.v, c.d});
        auto draws = Draw(*level, {640, 360}, everything);
        ASSERT_EQ(draws.size(), 1u);
        EXPECT_NEAR(draws[0].Rotation, c.rotation, 1e-6) << c.h << c.v << c.d;
        EXPECT_EQ(draws[0].Effects, c.effects) << c.h << c.v << c.d;
    }
}

TEST_F(LevelDrawTest, MarkerTilesAndEmptyLayersDrawNothing) {
    auto level = Blank(8, 2);
    for (int id = 10821; id <= 10825; ++id) Put(*level, 2, 0, id - 10821, TileCell{id});
    Put(*level, 2, 1, 0, TileCell{10820});
    Put(*level, 5, 1, 1, TileCell{10826});
    level->EmptyLayers[4] = true;  // a layer marked empty is skipped whatever it holds
    auto draws = Draw(*level, {640, 360}, everything);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].Position, fw::Vector2(32, 96));
}

TEST_F(LevelDrawTest, OnlyCellsUnderTheViewAreDrawn) {
    auto level = Blank(40, 30);
    for (int r = 0; r < 30; ++r)
        for (int c = 0; c < 40; ++c) Put(*level, 1, r, c, TileCell{1});
    level->PlayfieldWidth = 20;  // no parallax
    // A view from (130, 70), 300 x 200: columns 2 to 6 (end 430 / 64 = 6, exclusive), rows 1 to 4.
    auto draws = Draw(*level, {640, 360}, {130, 70, 300, 200});
    EXPECT_EQ(draws.size(), 4u * 3u);
    for (const auto& d : draws) {
        EXPECT_GE(d.Position.X, 2 * 64 + 32);
        EXPECT_LE(d.Position.X, 5 * 64 + 32);
        EXPECT_GE(d.Position.Y, 64 + 32);
        EXPECT_LE(d.Position.Y, 3 * 64 + 32);
    }
    // A view partly outside the grid is clamped to it.
    EXPECT_EQ(Draw(*level, {640, 360}, {-500, -500, 600, 600}).size(), 1u * 1u);
}

TEST_F(LevelDrawTest, ParallaxShiftsWideAndTallLevelsOnly) {
    struct Case {
        int width, height;
        fw::Vector2 expected;  // the drawn centre of cell (row 4, column 10)
    } cases[] = {
        {21, 11, {10 * 64 + 32, 4 * 64 + 32}},        // small: no shift on either axis
        {22, 11, {10 * 64 + 32 - 180, 4 * 64 + 32}},  // wide: (1000 - 640) x 0.5 on X
        {21, 12, {10 * 64 + 32, 4 * 64 + 32 - 35}},   // tall: (500 - 360) x 0.25 on Y
    };
    for (const Case& c : cases) {
        auto level = Blank(40, 30);
        level->PlayfieldWidth = c.width;
        level->PlayfieldHeight = c.height;
        level->LayerParallax[1] = {0.5f, 0.25f};
        Put(*level, 2, 4, 10, TileCell{1});
        auto draws = Draw(*level, {1000.7f, 500.2f}, everything);
        ASSERT_EQ(draws.size(), 1u);
        EXPECT_EQ(draws[0].Position, c.expected) << c.width << "x" << c.height;
    }
    // The layer's cell range moves with the shift: 180 units is 2 whole cells.
    auto level = Blank(40, 30);
    level->PlayfieldWidth = 30;
    level->LayerParallax[0] = {0.5f, 0.0f};
    for (int c = 0; c < 40; ++c) Put(*level, 1, 0, c, TileCell{1});
    auto draws = Draw(*level, {1000, 360}, {0, 0, 640, 64});  // columns 0..9 before the shift
    ASSERT_EQ(draws.size(), 10u);
    EXPECT_EQ(draws.front().Position.X, 2 * 64 + 32 - 180);
}

TEST_F(LevelDrawTest, OpenCoversFadeTheFrontLayersInsideThem) {
    auto level = Blank(6, 2);
    auto cover = std::make_shared<FadingCover>(fw::Vector2(64, 0));
    cover->Size = {128, 64};  // cells (0, 1) and (0, 2) have their centres inside
    cover->Alpha = 100;
    level->Covers.push_back(cover);
    for (int k : {7, 8, 9})
        for (int c = 0; c < 4; ++c) Put(*level, k, 0, c, TileCell{1});
    auto draws = Draw(*level, {640, 360}, everything);
    for (const auto& d : draws) {
        bool inside = d.Position.X == 96 || d.Position.X == 160;
        bool front = d.Depth >= 80.0f;
        EXPECT_EQ(d.Color.A, inside && front ? 100 : 255) << d.Position.X << " at depth " << d.Depth;
    }
    // A centre exactly on the cover's edge is outside it.
    cover->Position = {32, 0};
    cover->Size = {64, 64};
    draws = Draw(*level, {640, 360}, everything);
    for (const auto& d : draws) EXPECT_EQ(d.Color.A, 255);
}

TEST_F(LevelDrawTest, TheCollisionOverlayShowsOnlyForTheDeveloper) {
    auto level = Blank(4, 1);
    level->Collision.Set(0, 0, collision::Solid);
    level->Collision.Set(0, 1, collision::Ladder);
    level->Collision.Set(0, 2, collision::Hazard);
    Put(*level, 1, 0, 3, TileCell{1});
    EXPECT_EQ(Draw(*level, {640, 360}, everything).size(), 1u);
    MainGame::DevelopmentFlag = false;
    auto draws = Draw(*level, {640, 360}, everything);
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].Color, fw::Color(0, 96, 0));
    EXPECT_EQ(draws[0].Depth, 9.0f);
    EXPECT_EQ(draws[1].Color, fw::Color::Blue());
}

// Tiles under later layers' opaque tiles are left out where a device draws, and the picture stays
// what drawing every tile gives: same grid and parallax-shifted layers, see-through, half-opaque and
// quarter-turned tiles, and a fading cover over the front layers.
TEST_F(LevelDrawTest, HiddenTilesAreLeftOutWithoutChangingAPixel) {
    constexpr int Width = 320;
    constexpr int Height = 192;
    const fw::Color red(255, 0, 0, 255), green(0, 255, 0, 255), glass(0, 0, 100, 128);
    // Tile 1 opaque red, tile 2 opaque green but for one corner texel, tile 3 half see-through blue,
    // tile 4 green with a red texel (shows how a quarter turn lands).
    std::vector<fw::Color> texels(960 * 960, fw::Color::Transparent());
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            texels[static_cast<size_t>(y * 960 + x)] = red;
            texels[static_cast<size_t>(y * 960 + 16 + x)] = (x == 15 && y == 15) ? fw::Color::Transparent() : green;
            texels[static_cast<size_t>(y * 960 + 32 + x)] = glass;
            texels[static_cast<size_t>(y * 960 + 48 + x)] = (x == 0 && y == 0) ? red : green;
        }
    MainGame::TilesetTextures[0] = fw::Texture2D::FromPixels("tileset1", 960, 960, texels);
    auto level = Blank(30, 12);
    level->PlayfieldWidth = 30;              // wide: layer 4 moves with the camera
    level->LayerParallax[3] = {0.5f, 0.0f};  // (704 - 640) x 0.5: drawn 32 units left
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c) {
            Put(*level, 1, r, c, TileCell{1 + (r + c) % 3});
            if (c != 2) Put(*level, 2, r, c, TileCell{1});
            if ((r + c) % 2 == 0) Put(*level, 3, r, c, TileCell{2});
            if (r == 1) Put(*level, 4, r, c, TileCell{4, c == 1, false, c >= 1});
            if (c == 4) Put(*level, 9, r, c, TileCell{1});
        }
    auto cover = std::make_shared<FadingCover>(fw::Vector2(256, 64));
    cover->Size = {64, 64};
    cover->Alpha = 90;
    level->Covers.push_back(cover);

    fw::GraphicsDevice& device = fwtest::Gl::Device();
    auto target = std::make_shared<fw::RenderTarget2D>(device, Width, Height, "tiles target");
    const auto picture = [&](bool recording) {
        device.SetRenderTarget(target);
        device.Clear(fw::Color::Black());
        fw::SpriteBatch batch(&device);
        batch.SetRecording(recording);  // a batch that records draws every tile
        batch.Begin(fw::SpriteSortMode::FrontToBack, fw::BlendState::AlphaBlend, fw::SamplerState::PointClamp);
        level->DrawTiles(batch, {704, 360}, {0, 0, Width, Height});
        batch.End();
        std::vector<fw::Color> pixels = target->GetData();
        device.SetRenderTarget(nullptr);
        return pixels;
    };
    const std::vector<fw::Color> every = picture(true);
    const std::vector<fw::Color> culled = picture(false);
    // Same grid (layer 1 under layer 2, layer 2 under 9) and shifted (under layer 4's pair of cells).
    EXPECT_GE(level->HiddenTileCount(), 10);
    ASSERT_EQ(every.size(), culled.size());
    int differing = 0;
    for (size_t i = 0; i < every.size(); ++i) differing += every[i] == culled[i] ? 0 : 1;
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(fwtest::PixelAt(culled, Width, 2 * 64 + 10, 10), green);  // layer 2 leaves column 2 to layer 3
}

}  // namespace
}  // namespace game
