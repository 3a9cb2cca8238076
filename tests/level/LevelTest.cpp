#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "enemies/shooters/LevelGunner.h"
#include "enemies/shooters/Sentry.h"
#include "fw/GlTestEnvironment.h"
#include "fw/RenderTarget2D.h"
#include "fw/SpriteBatch.h"
#include "level/CollisionValues.h"
#include "level/DecorSprite.h"
#include "level/Level.h"
#include "level/LevelTestSupport.h"
#include "level/LevelValues.h"
#include "level/SceneryProp.h"
#include "names/KindNames.h"
#include "objects/features/TouchHazard.h"
#include "objects/structures/CameraZone.h"
#include "objects/structures/FadingCover.h"
#include "objects/structures/LevelDoor.h"
#include "objects/structures/LevelExitZone.h"
#include "objects/structures/LeverPanel.h"
#include "player/Player.h"
#include "shared/Camera.h"
#include "world/LevelEntry.h"

namespace game {
namespace {

using test::LevelFile;
using test::LoadLevel;
using test::Object;

class LevelTest : public ::testing::Test {
protected:
    test::LogCapture log;
};

TEST_F(LevelTest, ShowcaseFixtureReadsEveryPartOfTheFile) {
    auto level = Level::LoadFile("showcase", std::string(EMBER_SOURCE_DIR) + "/tests/level/fixtures/showcase.tmx");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->LoadWarnings, 1);  // its object of no known kind, logged once
    EXPECT_EQ(log.Count("'NoSuchKind' is unknown"), 1);
    EXPECT_EQ(level->Name, "showcase.tmx");

    // Settings object: layer 1's parallax and the two texts.
    EXPECT_EQ(level->LayerParallax[0], fw::Vector2(0.5f, 0.25f));
    EXPECT_EQ(level->LayerParallax[1], fw::Vector2());
    EXPECT_EQ(level->SettingsTextA, "intro");
    EXPECT_EQ(level->SettingsTextB, "quiet");

    // Tile layers and their empty flags.
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(level->EmptyLayers[static_cast<size_t>(k - 1)], k >= 3 && k <= 8) << k;
    const TileCell& rotated = level->Layer(1).Cell(5, 12);
    EXPECT_EQ(rotated.Id, 7);
    EXPECT_TRUE(rotated.FlipHorizontal && rotated.FlipVertical && rotated.FlipDiagonal);

    // Collision values by name, and the playfield.
    EXPECT_EQ(level->Collision(11, 2), collision::StartCell);
    EXPECT_EQ(level->Collision(9, 3), collision::OneWay);
    EXPECT_EQ(level->Collision(5, 10), collision::Ladder);
    EXPECT_EQ(level->Collision(11, 21), collision::SingleFoeWall);
    EXPECT_EQ(level->PlayfieldBounds(), fw::Rectangle(0, 0, 24 * 64, 13 * 64));

    // Level objects: map pixels times four.
    auto door = test::First<LevelDoor>(level->Objects);
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->Position, fw::Vector2(320.0f, 576.0f));
    EXPECT_EQ(door->EntryId, 3);
    EXPECT_EQ(door->TargetLevel, "start");
    EXPECT_EQ(door->Size, fw::Vector2(64.0f, 128.0f));
    auto exit = test::First<LevelExitZone>(level->Objects);
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->Side, 1);
    ASSERT_EQ(level->CameraZones.size(), 1u);
    EXPECT_TRUE(level->CameraZones[0]->FollowX && level->CameraZones[0]->FollowY);
    EXPECT_FLOAT_EQ(level->CameraZones[0]->Zoom, 1.25f);
    ASSERT_EQ(level->Covers.size(), 1u);
    EXPECT_EQ(test::First<LeverPanel>(level->Objects)->Channel, 2);
    // The unknown kind: a plain object, placed and inert.
    auto plain = std::find_if(level->Objects.begin(), level->Objects.end(),
                              [](const auto& o) { return typeid(*o) == typeid(LevelObject); });
    ASSERT_NE(plain, level->Objects.end());
    EXPECT_EQ((*plain)->Position, fw::Vector2(40.0f, 12.0f));
    // The touch hazard marker of layer 2 at row 10, column 8.
    auto hazard = test::First<TouchHazard>(level->Objects);
    ASSERT_NE(hazard, nullptr);
    EXPECT_EQ(hazard->Position, fw::Vector2(512.0f, 640.0f));
    EXPECT_FALSE(hazard->Persist);

    // Foes: world units as they stand.
    auto gunner = test::First<LevelGunner>(level->Foes);
    ASSERT_NE(gunner, nullptr);
    EXPECT_EQ(gunner->Position, fw::Vector2(640.0f, 400.0f));
    EXPECT_EQ(gunner->SpawnPosition, gunner->Position);
    EXPECT_EQ(gunner->WanderPeriod, 70);
    EXPECT_EQ(gunner->PatrolRange, 300);
    EXPECT_EQ(test::First<Sentry>(level->Foes)->State, 0);

    // Scenery: two from the file, one from tile 3259 of layer 2.
    ASSERT_EQ(level->Scenery.size(), 3u);
    EXPECT_EQ(level->Scenery[0]->Position, fw::Vector2(160.0f, 480.0f));
    EXPECT_EQ(level->Scenery[1]->Frames.size(), 6u);
    EXPECT_EQ(level->Scenery[1]->FrameCount, 6);
    EXPECT_TRUE(level->Scenery[1]->Solid);
    EXPECT_EQ(level->Scenery[1]->DrawOffset.X, 8.0f);
    EXPECT_EQ(level->Scenery[2]->Kind, kind::KindScenery013);
    EXPECT_EQ(level->Scenery[2]->Position, fw::Vector2(4 * 64 + 8.0f, 10 * 64 + 16.0f));
    EXPECT_TRUE(level->Scenery[2]->FromTiles);

    // Decorations and the decoration settings.
    ASSERT_EQ(level->Decorations.size(), 1u);
    EXPECT_EQ(level->Decorations[0]->Position, fw::Vector2(800.0f, 160.0f));
    EXPECT_EQ(level->Decorations[0]->Colour.R, 200);
    EXPECT_EQ(MainGame::EffectPassMode, 2);
}

TEST_F(LevelTest, TheNameKeepsOrGainsTheFileSuffix) {
    EXPECT_EQ(Level::WithSuffix("cave"), "cave.tmx");
    EXPECT_EQ(Level::WithSuffix("cave.tmx"), "cave.tmx");
    auto level = LoadLevel(LevelFile().Framed(), "cave.tmx");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Name, "cave.tmx");
}

TEST_F(LevelTest, GlobalIdsSplitIntoTileIdAndFlipFlags) {
    struct Case {
        uint32_t gid;
        int id;
        bool h, v, d;
    } cases[] = {
        {5u, 5, false, false, false},
        {5u | 0x80000000u, 5, true, false, false},
        {5u | 0x40000000u, 5, false, true, false},
        {5u | 0x20000000u, 5, false, false, true},
        {5u | 0xE0000000u, 5, true, true, true},
        {0xE0000000u, 0, false, false, false},  // no tile, whatever the flags
        {32400u, 32400, false, false, false},
    };
    LevelFile file;
    for (size_t i = 0; i < std::size(cases); ++i) file.Tiles[1][{0, static_cast<int>(i)}] = cases[i].gid;
    file.Collision[{1, 1}] = 0xFFFFFFFFu;
    file.Collision[{1, 2}] = 0x80000001u;
    auto level = LoadLevel(file);
    ASSERT_NE(level, nullptr);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const TileCell& cell = level->Layer(1).Cell(0, static_cast<int>(i));
        EXPECT_EQ(cell.Id, cases[i].id) << i;
        EXPECT_EQ(cell.FlipHorizontal, cases[i].h) << i;
        EXPECT_EQ(cell.FlipVertical, cases[i].v) << i;
        EXPECT_EQ(cell.FlipDiagonal, cases[i].d) << i;
    }
    // The collision layer keeps the raw value as a signed number.
    EXPECT_EQ(level->Collision(1, 1), -1);
    EXPECT_EQ(level->Collision(1, 2), static_cast<int>(0x80000001u));
}

TEST_F(LevelTest, ALayerIsEmptyUntilOneCellHoldsATile) {
    LevelFile file;
    file.Tiles[4][{12, 23}] = 9;          // last cell of layer 4
    file.Tiles[6][{0, 0}] = 0xE0000000u;  // flags alone are no tile
    auto level = LoadLevel(file);
    ASSERT_NE(level, nullptr);
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(level->EmptyLayers[static_cast<size_t>(k - 1)], k != 4) << k;
}

TEST_F(LevelTest, EditorEncodingsAndSurplusTilesAreRead) {
    // A layer written in CSV, an empty cell written without an id, and more tiles than cells.
    std::string text = LevelFile().Text();
    std::string csvLayer =
        "<layer name=\"Tiles1\" width=\"3\" height=\"2\"><data "
        "encoding=\"csv\">\n1,2,3,\n4,5,2147483654,7</data></layer>";
    size_t at = text.find("  <layer name=\"Tiles1\"");
    size_t end = text.find("</layer>", at) + 8;
    text.replace(at, end - at, csvLayer);
    at = text.find("  <layer name=\"Tiles2\"");
    end = text.find("</layer>", at) + 8;
    text.replace(at, end - at,
                 "<layer name=\"Tiles2\" width=\"2\" height=\"1\"><data><tile/><tile gid=\"8\"/><tile "
                 "gid=\"9\"/></data></layer>");
    test::TempDir dir;
    auto level = Level::LoadFile("csv", dir.Write("csv.tmx", text));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Layer(1).Width(), 3);
    EXPECT_EQ(level->Layer(1).Cell(1, 2).Id, 6);
    EXPECT_TRUE(level->Layer(1).Cell(1, 2).FlipHorizontal);
    EXPECT_EQ(level->Layer(2).Cell(0, 0).Id, 0);
    EXPECT_EQ(level->Layer(2).Cell(0, 1).Id, 8);
}

struct MalformedCase {
    const char* name;
    std::string (*edit)(std::string text);
    const char* expected;  // a part of the one log line
};

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

std::string DropElement(std::string text, const std::string& open, const std::string& close) {
    size_t at = text.find(open);
    size_t end = text.find(close, at) + close.size();
    return text.erase(at, end - at);
}

const MalformedCase kMalformed[] = {
    {"not well-formed", [](std::string t) { return t.substr(0, t.size() / 2); }, "not well-formed XML"},
    {"other root", [](std::string) { return std::string("<?xml version=\"1.0\"?><tilemap/>"); }, "<tilemap>"},
    {"eight tilesets", [](std::string t) { return DropElement(t, "<tileset firstgid=\"1\"", "/>"); }, "8 tilesets"},
    {"no collision layer", [](std::string t) { return DropElement(t, "  <layer name=\"Collision\"", "</layer>"); },
     "9 layers"},
    {"three object groups",
     [](std::string t) { return DropElement(t, "<objectgroup name=\"Foes\">", "</objectgroup>"); }, "3 object groups"},
    {"too few tiles", [](std::string t) { return Replace(t, "<tile gid=\"0\"/>", ""); }, "tiles for 24 x 13"},
    {"huge layer",
     [](std::string t) {
         return Replace(t, "width=\"24\" height=\"13\"", "width=\"2000000000\" height=\"2000000000\"");
     },
     "tiles for 2000000000 x 2000000000"},
    {"negative width", [](std::string t) { return Replace(t, "width=\"24\"", "width=\"-3\""); }, "no valid width"},
    {"bad id", [](std::string t) { return Replace(t, "<tile gid=\"0\"/>", "<tile gid=\"seven\"/>"); }, "\"seven\""},
    {"compressed data", [](std::string t) { return Replace(t, "<data>", "<data encoding=\"base64\">"); }, "base64"},
};

TEST_F(LevelTest, AMalformedFileFailsWithOneLogLine) {
    const std::string good = LevelFile().Text();
    for (const MalformedCase& c : kMalformed) {
        test::LogCapture captured;
        test::TempDir dir;
        auto level = Level::LoadFile("bad", dir.Write("bad.tmx", c.edit(good)));
        EXPECT_EQ(level, nullptr) << c.name;
        auto lines = captured.Lines();
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_NE(lines[0].find(c.expected), std::string::npos) << c.name << ": " << lines[0];
        EXPECT_NE(lines[0].find("bad.tmx"), std::string::npos) << c.name;
    }
}

TEST_F(LevelTest, AMissingFileFailsWithOneLogLine) {
    test::TempDir dir;
    auto level = Level::LoadFile("gone", (dir.Path() / "gone.tmx").string());
    EXPECT_EQ(level, nullptr);
    EXPECT_EQ(log.Count("does not exist"), 1);
}

TEST_F(LevelTest, ALevelNameOutsideTheLevelFolderIsRefused) {
    const std::string tooLong(5000, 'a');
    for (const std::string& name : {std::string(), std::string("../secret"), std::string("maps/start"),
                                    std::string("/etc/passwd"), std::string("a\\b"), std::string("c:start"), tooLong}) {
        test::LogCapture captured;
        EXPECT_FALSE(Level::IsSafeLevelName(name)) << name;
        EXPECT_EQ(Level::Load(name), nullptr) << name;
        EXPECT_EQ(captured.Lines().size(), 1u) << name;
    }
    EXPECT_TRUE(Level::IsSafeLevelName("start.tmx"));
    EXPECT_TRUE(Level::IsSafeLevelName(std::string(levelvalue::MaxLevelNameBytes, 'a')));
    EXPECT_EQ(Level::PathFor("start"), "content/maps/start.tmx");
}

TEST_F(LevelTest, ABadValueIsLoggedAndSkippedWhileTheLevelLoads) {
    LevelFile file;
    file.Objects = Object(kind::KindLevelDoor, 10, 3, {{"DoorEntryId", "five"}, {"BoxWidth", "96"}});
    auto level = LoadLevel(file);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->LoadWarnings, 1);
    auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 1u);
    // The line names the file, the object and the property.
    EXPECT_NE(lines[0].find("level.tmx"), std::string::npos);
    EXPECT_NE(lines[0].find("'LevelDoor'"), std::string::npos);
    EXPECT_NE(lines[0].find("'DoorEntryId'"), std::string::npos);
    auto door = test::First<LevelDoor>(level->Objects);
    EXPECT_EQ(door->EntryId, 0);
    EXPECT_EQ(door->Size.X, 96.0f);
}

// Positions near the int range (foes are placed in world units, level objects in map pixels of
// four units) are clamped where they are read, one line each, so that what is made from them (the
// player at a door, the camera on him) converts to integers safely.
TEST_F(LevelTest, ExtremePositionsAreClampedWhereRead) {
    LevelFile file;
    file.Framed();
    file.Objects = "<object name=\"" + std::string(kind::KindLevelDoor) +
                   "\" x=\"2.1e9\" y=\"-2147483648\"><properties><property name=\"DoorEntryId\" value=\"5\"/>"
                   "</properties></object>";
    file.Foes = Object(kind::KindLevelGunner, 2147483000, 100);
    auto level = LoadLevel(file);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(log.Count("is beyond any level"), 3);
    constexpr float limit = levelvalue::MaxCoordinate;
    auto door = test::First<LevelDoor>(level->Objects);
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->Position, fw::Vector2(limit, -limit) * 4.0f);
    ASSERT_EQ(level->Foes.size(), 1u);
    EXPECT_EQ(level->Foes[0]->Position, fw::Vector2(limit, 100.0f));

    Player player;
    LevelEntry::PlaceAtEntry(*level, player, 5);
    Camera camera(nullptr);
    camera.SetView(player.Position, 1.0f);
    camera.Update(player.Position, std::nullopt);
    EXPECT_GT(camera.View.X, 0);
}

// ---- Tile drawing ----------------------------------------------------------------------------------

class LevelDrawTest : public LevelTest {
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
