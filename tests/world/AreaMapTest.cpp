/*
 * Exercises AreaMap from both ends: reading rooms out of a map file, and deciding which rooms
 * count as current, objective or visited and so get drawn. The parsing tests build XML from small
 * string helpers, write it to a temporary folder and read it back, counting log lines for rejected
 * input. The drawing test records the sprite batch and checks the number and order of draws. The
 * fixture fills the MainGame globals before each test, so progress set by one test does not reach
 * the next.
 */
#include <gtest/gtest.h>

#include "combat/TextureRegistry.h"
#include "fw/ContentManager.h"
#include "fw/SpriteBatch.h"
#include "fw/Texture2D.h"
#include "level/LevelTestSupport.h"
#include "names/StoryBeat.h"
#include "progress/ProgressRecord.h"
#include "progress/StorySteps.h"
#include "ui/MapView.h"
#include "world/AreaMap.h"

namespace game {
namespace {

// Nine tilesets and a label group come before the room group, as in the content's file.
std::string FileOfRooms(const std::string& rooms) {
    std::string s = "<?xml version=\"1.0\"?>\n<map>";
    for (int k = 0; k < 9; ++k) s += "<tileset firstgid=\"1\"/>";
    return s + "<objectgroup name=\"Labels\"/><objectgroup name=\"Rooms\">" + rooms + "</objectgroup></map>";
}

// Numbers are passed as text so that a test can write one that is not whole, such as "1.5".
// Without properties the object closes itself, which gives a room with no name.
std::string Room(const std::string& x, const std::string& y, const std::string& w, const std::string& h,
                 const std::string& properties = "") {
    std::string s = "<object x=\"" + x + "\" y=\"" + y + "\" width=\"" + w + "\" height=\"" + h + "\"";
    return properties.empty() ? s + "/>" : s + "><properties>" + properties + "</properties></object>";
}

// A key other than RoomName writes a property that must not change the room's name.
std::string Name(const std::string& value, const std::string& key = "RoomName") {
    return "<property name=\"" + key + "\" value=\"" + value + "\"/>";
}

class AreaMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainGame::ProgressRecordInstance = std::make_shared<ProgressRecord>();
        MainGame::MapViewInstance = std::make_shared<MapView>();
        MainGame::FadeTexture = std::make_shared<fw::Texture2D>("fade", 16, 16);
        MainGame::Content = &content_;
        MainGame::TextureRegistryInstance = std::make_shared<TextureRegistry>();
    }
    AreaMap Read(const std::string& rooms) { return AreaMap(dir_.Write("areamap.tmx", FileOfRooms(rooms))); }

    test::LogCapture log_;
    test::TempDir dir_;
    fw::ContentManager content_{std::string(EMBER_SOURCE_DIR) + "/content"};
};

TEST_F(AreaMapTest, RoomsAreReadInCellsTruncatedTowardZeroWithTheLastNameKept) {
    // A cell is 16 units: 15 gives 0, -17 gives -1 (rounding down would give -2), 32 gives 2 and
    // 100 gives 6. The third room is dropped with one log line for its x of 1.5, while the rooms
    // before it stay.
    AreaMap map = Read(Room("15", "-17", "32", "100", Name("a.tmx") + Name("x", "Other") + Name("b.tmx")) +
                       Room("16", "0", "16", "16") + Room("1.5", "0", "16", "16", Name("bad.tmx")));
    ASSERT_EQ(map.Rooms.size(), 2u);
    EXPECT_EQ(map.Rooms[0].Position, fw::Vector2(0.0f, -1.0f));
    EXPECT_EQ(map.Rooms[0].Size, fw::Vector2(2.0f, 6.0f));
    EXPECT_EQ(map.Rooms[0].Name, "b.tmx");
    EXPECT_FALSE(map.Rooms[1].Name.has_value());
    EXPECT_EQ(log_.Count("skipped"), 1);
    EXPECT_EQ(map.View, fw::Rectangle(50, 50, 724, 273));
}

TEST_F(AreaMapTest, AMissingOrMalformedFileGivesAnEmptyMapAndOneLine) {
    AreaMap missing((dir_.Path() / "none.tmx").string());
    AreaMap malformed(dir_.Write("bad.tmx", "<map><objectgroup"));
    // Well-formed XML, but with a single object group and no tilesets ahead of it, so the room
    // group is not found where the reader expects it.
    AreaMap cutShort(dir_.Write("short.tmx", "<map><objectgroup/></map>"));
    EXPECT_TRUE(missing.Rooms.empty());
    EXPECT_TRUE(malformed.Rooms.empty());
    EXPECT_TRUE(cutShort.Rooms.empty());
    EXPECT_EQ(log_.Count("Area map"), 3);
}

TEST_F(AreaMapTest, TheContentsFileNamesEveryDemoRoom) {
    AreaMap map(std::string(EMBER_SOURCE_DIR) + "/content/areamap.tmx");
    // A failed read gives an empty map, and the loop below would then pass without checking
    // anything.
    ASSERT_GE(map.Rooms.size(), 8u);
    for (const MapRoom& room : map.Rooms) {
        ASSERT_TRUE(room.Name.has_value());
        EXPECT_TRUE(std::filesystem::exists(std::string(EMBER_SOURCE_DIR) + "/content/maps/" + *room.Name))
            << *room.Name;
    }
}

TEST_F(AreaMapTest, CurrentByContainmentEitherWayObjectiveAndVisitedByEquality) {
    MapRoom whole, part, other, unnamed;
    whole.Name = "mossy_steps.tmx";
    part.Name = "mossy";
    other.Name = "old_tower.tmx";
    EXPECT_TRUE(AreaMap::IsCurrent(whole, "mossy_steps.tmx"));
    EXPECT_TRUE(AreaMap::IsCurrent(part, "mossy_steps.tmx"));
    EXPECT_TRUE(AreaMap::IsCurrent(whole, "steps"));
    EXPECT_FALSE(AreaMap::IsCurrent(other, "mossy_steps.tmx"));
    EXPECT_FALSE(AreaMap::IsCurrent(unnamed, "mossy_steps.tmx"));
    EXPECT_FALSE(AreaMap::IsCurrent(whole, ""));  // while a level loads nothing is current
    ProgressRecord& progress = *MainGame::ProgressRecordInstance;
    story::SetStoryProgressForTests(progress, StoryBeat::SentThroughTheDetour);
    progress.ObjectiveLevels[3] = "old_tower.tmx";
    // The visited name "mossy" is only part of "mossy_steps.tmx", so the longer room stays
    // unvisited although the same pair matches as current.
    progress.VisitedLevels = {"mossy"};
    EXPECT_TRUE(AreaMap::IsObjective(other));
    EXPECT_FALSE(AreaMap::IsObjective(whole));
    EXPECT_TRUE(AreaMap::IsVisited(part));
    EXPECT_FALSE(AreaMap::IsVisited(whole));
}

TEST_F(AreaMapTest, RevealAndBlinkPasses) {
    // current (a), objective only (b, never visited), visited only (c), hidden (d)
    AreaMap map = Read(Room("0", "0", "160", "160", Name("a.tmx")) + Room("320", "0", "160", "160", Name("b.tmx")) +
                       Room("640", "0", "160", "160", Name("c.tmx")) + Room("960", "0", "160", "160", Name("d.tmx")));
    auto level = std::make_shared<Level>();
    level->Name = "a.tmx";
    MainGame::CurrentLevel = level;
    ProgressRecord& progress = *MainGame::ProgressRecordInstance;
    progress.ObjectiveLevels[0] = "b.tmx";
    progress.VisitedLevels = {"c.tmx"};
    struct Case {
        int blink;
        int highlights;  // fade-texture draws
        fw::Color first;
    };
    // The highlights show at 401 and are gone at 400, so the limit itself counts as off. The
    // colour in the second case is not compared.
    const Case cases[] = {{401, 2, fw::Color(20, 250, 20)}, {400, 0, fw::Color()}};
    for (const Case& c : cases) {
        fw::SpriteBatch batch(nullptr);
        batch.SetRecording(true);
        batch.Begin();
        map.Draw(batch, c.blink);
        batch.End();
        const auto& draws = batch.Recorded();
        // reveal: 3 rooms x 2 pictures; highlight pass: upper picture again for a and b, plus highlights
        ASSERT_EQ(draws.size(), 6u + 2u + static_cast<size_t>(c.highlights)) << c.blink;
        int fades = 0;
        for (const auto& d : draws) fades += d.Texture == "fade" ? 1 : 0;
        EXPECT_EQ(fades, c.highlights);
        if (c.highlights > 0) {
            // Each highlight comes just before its room's repeated upper picture, so a's is draw 6
            // and b's is draw 8. Rooms are placed at one unit per cell: b's x of 320 is 20 cells,
            // hence 20.
            EXPECT_EQ(draws[6].Texture, "fade");
            EXPECT_EQ(draws[6].Color, c.first);
            EXPECT_EQ(draws[6].Position, fw::Vector2(0.0f, 0.0f));
            EXPECT_EQ(draws[8].Color, fw::Color(255, 255, 50));
            EXPECT_EQ(draws[8].Position, fw::Vector2(20.0f, 0.0f));
        }
    }
}

}  // namespace
}  // namespace game
