/*
 * Checks what a level file turns into when it is read: the tests load a level, then compare its
 * fields and the captured log with what the text says. One test reads a showcase level from the
 * source tree; others build their text with LevelFile, and some edit it as a string and write it
 * to a temporary folder before LevelReader parses it. A failed load shows as a null level and one
 * log line, while a bad value inside a readable level leaves the level and a warning. Log counts
 * are part of the expectations, so an added or repeated message breaks tests here even when the
 * level is right.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "enemies/shooters/LevelGunner.h"
#include "enemies/shooters/Sentry.h"
#include "level/DecorSprite.h"
#include "level/Level.h"
#include "level/LevelTestSupport.h"
#include "level/LevelValues.h"
#include "level/SceneryProp.h"
#include "names/KindNames.h"
#include "objects/features/TouchHazard.h"
#include "objects/structures/CameraZone.h"
#include "objects/structures/LevelDoor.h"
#include "objects/structures/LevelExitZone.h"
#include "objects/structures/LeverPanel.h"
#include "player/Player.h"
#include "shared/Camera.h"
#include "world/LevelEntry.h"
#include "world/LevelReader.h"

namespace game {
namespace {

using test::LevelFile;
using test::LoadLevel;
using test::Object;

class LevelReaderTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the lines counted here belong to one test.
    // Tests that load several levels in a loop open a capture of their own per round.
    test::LogCapture log;
};

TEST_F(LevelReaderTest, ShowcaseFixtureReadsEveryPartOfTheFile) {
    auto level =
        LevelReader::LoadFile("showcase", std::string(EMBER_SOURCE_DIR) + "/tests/level/fixtures/showcase.tmx");
    // ASSERT ends the test here because the checks below dereference the pointer; a failed EXPECT
    // lets it run on and report further differences.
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
    // Cells are addressed row first: (5, 12) is column 12 of row 5. The flags are taken out of the
    // stored number, so Id is the bare 7.
    const TileCell& rotated = level->Layer(1).Cell(5, 12);
    EXPECT_EQ(rotated.Id, 7);
    EXPECT_TRUE(rotated.FlipHorizontal && rotated.FlipVertical && rotated.FlipDiagonal);

    // Collision values by name, and the playfield.
    EXPECT_EQ(level->Collision(11, 2), collision::StartCell);
    EXPECT_EQ(level->Collision(9, 3), collision::OneWay);
    EXPECT_EQ(level->Collision(5, 10), collision::Ladder);
    EXPECT_EQ(level->Collision(11, 21), collision::SingleFoeWall);
    // 24 columns by 13 rows of 64 units give 1536 by 832.
    EXPECT_EQ(level->PlayfieldBounds(), fw::Rectangle(0, 0, 24 * 64, 13 * 64));

    // Level objects: map pixels times four.
    auto door = test::First<LevelDoor>(level->Objects);
    ASSERT_NE(door, nullptr);
    // The door stands at map pixel (80, 144): 80 * 4 = 320 and 144 * 4 = 576.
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
    // The typeid comparison matches the exact base class, so doors, zones and other derived
    // objects are passed over. The position is scaled like theirs: (10, 3) in map pixels becomes
    // (40, 12).
    ASSERT_NE(plain, level->Objects.end());
    EXPECT_EQ((*plain)->Position, fw::Vector2(40.0f, 12.0f));
    // The touch hazard marker of layer 2 at row 10, column 8.
    auto hazard = test::First<TouchHazard>(level->Objects);
    ASSERT_NE(hazard, nullptr);
    // Column gives X and row gives Y: 8 * 64 = 512, 10 * 64 = 640. A marker tile already counts in
    // world units, without the factor of four.
    EXPECT_EQ(hazard->Position, fw::Vector2(512.0f, 640.0f));
    EXPECT_FALSE(hazard->Persist);

    // Foes: world units as they stand.
    auto gunner = test::First<LevelGunner>(level->Foes);
    ASSERT_NE(gunner, nullptr);
    EXPECT_EQ(gunner->Position, fw::Vector2(640.0f, 400.0f));
    // The spawn point has to follow the position from the file; left at a value from construction
    // it would differ from (640, 400).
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
    EXPECT_EQ(level->Scenery[2]->Kind, kind::KindScenerySmallFlame);
    // Column 4, row 10, plus an offset of (8, 16) inside the cell: (264, 656). Scenery made from
    // tiles comes after the entries of the file, hence index 2.
    EXPECT_EQ(level->Scenery[2]->Position, fw::Vector2(4 * 64 + 8.0f, 10 * 64 + 16.0f));
    EXPECT_TRUE(level->Scenery[2]->FromTiles);

    // Decorations and the decoration settings.
    ASSERT_EQ(level->Decorations.size(), 1u);
    EXPECT_EQ(level->Decorations[0]->Position, fw::Vector2(800.0f, 160.0f));
    EXPECT_EQ(level->Decorations[0]->Colour.R, 200);
    // This setting lives on the class and not on the level, so what a load puts there outlasts the
    // level object.
    EXPECT_EQ(MainGame::EffectPassMode, 2);
}

TEST_F(LevelReaderTest, TheNameKeepsOrGainsTheFileSuffix) {
    EXPECT_EQ(Level::WithSuffix("cave"), "cave.tmx");
    EXPECT_EQ(Level::WithSuffix("cave.tmx"), "cave.tmx");
    auto level = LoadLevel(LevelFile().Framed(), "cave.tmx");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Name, "cave.tmx");
}

// The top three bits of a global id are flip flags: bit 31 horizontal, bit 30 vertical, bit 29
// diagonal. The rest is the tile id, so 0x80000005 reads as tile 5 flipped horizontally. When the
// rest is 0 the cell holds no tile and its flags are dropped too.
TEST_F(LevelReaderTest, GlobalIdsSplitIntoTileIdAndFlipFlags) {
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
    // Tiles is keyed by layer number, then {row, column}: case i lands in row 0, column i of layer
    // 1, where the loop below looks for it.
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
    // No flag bits are split off here: 0x80000001 comes back as -2147483647, not as 1 with a flip.
    EXPECT_EQ(level->Collision(1, 2), static_cast<int>(0x80000001u));
}

// The flag depends on tile ids, not on raw numbers: layer 6 holds a non-zero value whose id part
// is 0 and still counts as empty. One tile in the very last cell is enough for layer 4, so a scan
// that stops early would show.
TEST_F(LevelReaderTest, ALayerIsEmptyUntilOneCellHoldsATile) {
    LevelFile file;
    file.Tiles[4][{12, 23}] = 9;          // last cell of layer 4
    file.Tiles[6][{0, 0}] = 0xE0000000u;  // flags alone are no tile
    auto level = LoadLevel(file);
    ASSERT_NE(level, nullptr);
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(level->EmptyLayers[static_cast<size_t>(k - 1)], k != 4) << k;
}

TEST_F(LevelReaderTest, EditorEncodingsAndSurplusTilesAreRead) {
    // A layer written in CSV, an empty cell written without an id, and more tiles than cells.
    std::string text = LevelFile().Text();
    // Six cells, seven numbers: the last one, 7, is surplus. 2147483654 is 0x80000006, tile 6
    // flipped horizontally, and as the sixth number it falls in row 1, column 2.
    std::string csvLayer =
        "<layer name=\"Tiles1\" width=\"3\" height=\"2\"><data "
        "encoding=\"csv\">\n1,2,3,\n4,5,2147483654,7</data></layer>";
    size_t at = text.find("  <layer name=\"Tiles1\"");
    // The 8 is the length of the closing tag, so the cut takes the whole element.
    size_t end = text.find("</layer>", at) + 8;
    text.replace(at, end - at, csvLayer);
    at = text.find("  <layer name=\"Tiles2\"");
    end = text.find("</layer>", at) + 8;
    // Two cells, three tiles: the one without a gid reads as id 0 and still takes up its cell, so
    // 8 lands in column 1 and 9 is left over.
    text.replace(at, end - at,
                 "<layer name=\"Tiles2\" width=\"2\" height=\"1\"><data><tile/><tile gid=\"8\"/><tile "
                 "gid=\"9\"/></data></layer>");
    test::TempDir dir;
    auto level = LevelReader::LoadFile("csv", dir.Write("csv.tmx", text));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Layer(1).Width(), 3);
    EXPECT_EQ(level->Layer(1).Cell(1, 2).Id, 6);
    EXPECT_TRUE(level->Layer(1).Cell(1, 2).FlipHorizontal);
    EXPECT_EQ(level->Layer(2).Cell(0, 0).Id, 0);
    EXPECT_EQ(level->Layer(2).Cell(0, 1).Id, 8);
}

// One way to spoil a good level text. The edit is a plain function pointer, which a lambda can
// become only without captures, and it takes the text by value so that the next case starts from
// the unspoiled one.
struct MalformedCase {
    const char* name;
    std::string (*edit)(std::string text);
    const char* expected;  // a part of the one log line
};

// Changes the first occurrence only; with "too few tiles" that leaves 311 tiles for 312 cells. A
// text without the pattern comes back unchanged.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Cuts from the first opening text through the end of the first closing text after it. The opening
// text must be present: erase throws std::out_of_range for a start past the end.
std::string DropElement(std::string text, const std::string& open, const std::string& close) {
    size_t at = text.find(open);
    size_t end = text.find(close, at) + close.size();
    return text.erase(at, end - at);
}

// Removing one element gives the counts in the messages: nine tilesets become 8, ten layers (nine
// of tiles and the collision layer) become 9, four object groups become 3.
const MalformedCase Malformed[] = {
    {"not well-formed", [](std::string t) { return t.substr(0, t.size() / 2); }, "not well-formed XML"},
    {"other root", [](std::string) { return std::string("<?xml version=\"1.0\"?><tilemap/>"); }, "<tilemap>"},
    {"eight tilesets", [](std::string t) { return DropElement(t, "<tileset firstgid=\"1\"", "/>"); }, "8 tilesets"},
    {"no collision layer", [](std::string t) { return DropElement(t, "  <layer name=\"Collision\"", "</layer>"); },
     "9 layers"},
    {"three object groups",
     [](std::string t) { return DropElement(t, "<objectgroup name=\"Foes\">", "</objectgroup>"); }, "3 object groups"},
    {"a group renamed",
     [](std::string t) { return Replace(t, "<objectgroup name=\"Foes\">", "<objectgroup name=\"Enemies\">"); },
     "no object group named \"Foes\""},
    {"too few tiles", [](std::string t) { return Replace(t, "<tile gid=\"0\"/>", ""); }, "tiles for 24 x 13"},
    {"huge layer",
     [](std::string t) {
         // The product, 4,000,000,000,000,000,000 cells, does not fit in 32 bits. The expected
         // message is the one about the tile count, so the size must be compared without wrapping
         // round.
         return Replace(t, "width=\"24\" height=\"13\"", "width=\"2000000000\" height=\"2000000000\"");
     },
     "tiles for 2000000000 x 2000000000"},
    {"negative width", [](std::string t) { return Replace(t, "width=\"24\"", "width=\"-3\""); }, "no valid width"},
    {"bad id", [](std::string t) { return Replace(t, "<tile gid=\"0\"/>", "<tile gid=\"seven\"/>"); }, "\"seven\""},
    {"compressed data", [](std::string t) { return Replace(t, "<data>", "<data encoding=\"base64\">"); }, "base64"},
};

TEST_F(LevelReaderTest, AMalformedFileFailsWithOneLogLine) {
    const std::string good = LevelFile().Text();
    for (const MalformedCase& c : Malformed) {
        // A capture per case keeps the count at one line; the fixture's own capture spans the
        // whole test.
        test::LogCapture captured;
        test::TempDir dir;
        auto level = LevelReader::LoadFile("bad", dir.Write("bad.tmx", c.edit(good)));
        EXPECT_EQ(level, nullptr) << c.name;
        auto lines = captured.Lines();
        // This must be an ASSERT: the lines below index lines[0]. A failure also ends the loop, so
        // later cases are not tried.
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_NE(lines[0].find(c.expected), std::string::npos) << c.name << ": " << lines[0];
        EXPECT_NE(lines[0].find("bad.tmx"), std::string::npos) << c.name;
    }
}

TEST_F(LevelReaderTest, AMissingFileFailsWithOneLogLine) {
    test::TempDir dir;
    auto level = LevelReader::LoadFile("gone", (dir.Path() / "gone.tmx").string());
    EXPECT_EQ(level, nullptr);
    EXPECT_EQ(log.Count("does not exist"), 1);
}

// Load takes a level name, unlike LoadFile, which takes a path. The names cover an empty one, a
// step up, both kinds of separator, an absolute path, a drive-like colon and excessive length.
TEST_F(LevelReaderTest, ALevelNameOutsideTheLevelFolderIsRefused) {
    const std::string tooLong(5000, 'a');
    for (const std::string& name : {std::string(), std::string("../secret"), std::string("maps/start"),
                                    std::string("/etc/passwd"), std::string("a\\b"), std::string("c:start"), tooLong}) {
        test::LogCapture captured;
        EXPECT_FALSE(Level::IsSafeLevelName(name)) << name;
        EXPECT_EQ(LevelReader::Load(name), nullptr) << name;
        // One line for both calls together: the name check and the refused load must not each
        // write one.
        EXPECT_EQ(captured.Lines().size(), 1u) << name;
    }
    EXPECT_TRUE(Level::IsSafeLevelName("start.tmx"));
    // The limit itself is allowed: a name of exactly MaxLevelNameBytes characters passes.
    EXPECT_TRUE(Level::IsSafeLevelName(std::string(levelvalue::MaxLevelNameBytes, 'a')));
    EXPECT_EQ(Level::PathFor("start"), "content/maps/start.tmx");
}

TEST_F(LevelReaderTest, ABadValueIsLoggedAndSkippedWhileTheLevelLoads) {
    LevelFile file;
    // The bad value comes before a good one, so the test also shows that reading goes on: "five"
    // leaves EntryId at 0, while "96" still reaches the size.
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

// The groups are known by their names: in another order, the objects and the foes are read as before.
TEST_F(LevelReaderTest, TheObjectGroupsAreTakenByTheirNamesInAnyOrder) {
    LevelFile file;
    file.Objects = Object(kind::KindLevelDoor, 10, 3, {{"DoorEntryId", "5"}});
    file.Foes = Object(kind::KindLevelGunner, 200, 100);
    std::string text = file.Text();
    const std::string objects = "<objectgroup name=\"Objects\">";
    // The 14 is the length of the closing tag, so the copied group is a complete element.
    const size_t from = text.find(objects), to = text.find("</objectgroup>", from) + 14;
    const std::string group = text.substr(from, to - from);
    // The order matters: the group is copied before it is erased, and the end of the map is
    // searched for afterwards, since erasing shifts what follows.
    text.erase(from, to - from);
    text.insert(text.find("</map>"), group);  // the objects' group last
    test::TempDir dir;
    auto level = LevelReader::LoadFile("moved", dir.Write("moved.tmx", text));
    ASSERT_NE(level, nullptr);
    ASSERT_NE(test::First<LevelDoor>(level->Objects), nullptr);
    EXPECT_EQ(test::First<LevelDoor>(level->Objects)->EntryId, 5);
    ASSERT_EQ(level->Foes.size(), 1u);
    EXPECT_EQ(level->Foes[0]->Position, fw::Vector2(200.0f, 100.0f));
}

// Positions near the int range (foes are placed in world units, level objects in map pixels of
// four units) are clamped where they are read, one line each, so that what is made from them (the
// player at a door, the camera on him) converts to integers safely.
TEST_F(LevelReaderTest, ExtremePositionsAreClampedWhereRead) {
    LevelFile file;
    file.Framed();
    file.Objects = "<object name=\"" + std::string(kind::KindLevelDoor) +
                   "\" x=\"2.1e9\" y=\"-2147483648\"><properties><property name=\"DoorEntryId\" value=\"5\"/>"
                   "</properties></object>";
    file.Foes = Object(kind::KindLevelGunner, 2147483000, 100);
    auto level = LoadLevel(file);
    ASSERT_NE(level, nullptr);
    // Three coordinates are out of range: both of the door's and the gunner's X. The gunner's Y of
    // 100 passes unchanged and logs nothing.
    EXPECT_EQ(log.Count("is beyond any level"), 3);
    constexpr float Limit = levelvalue::MaxCoordinate;
    auto door = test::First<LevelDoor>(level->Objects);
    ASSERT_NE(door, nullptr);
    // Clamping comes before the scaling to world units, so the door ends at four times the limit.
    // The raw X of 2.1e9 would still fit an int, but four times that, 8.4e9, would not.
    EXPECT_EQ(door->Position, fw::Vector2(Limit, -Limit) * 4.0f);
    ASSERT_EQ(level->Foes.size(), 1u);
    EXPECT_EQ(level->Foes[0]->Position, fw::Vector2(Limit, 100.0f));

    Player player;
    // The door's entry id 5 links the two: the player is put at the clamped door, and the camera
    // then works from his position.
    LevelEntry::PlaceAtEntry(*level, player, 5);
    Camera camera(nullptr);
    camera.SetView(player.Position, 1.0f);
    camera.Update(player.Position, std::nullopt);
    // Converting a float beyond the int range is undefined in C++ and often yields the smallest
    // int, so a negative X here would betray an unclamped position.
    EXPECT_GT(camera.View.X, 0);
}

}  // namespace
}  // namespace game
