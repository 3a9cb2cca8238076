// The level-object mode's save key: the level's objects and layer offsets written into the level
// file, read back equal; the failures that leave the file as it was.
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

// The input tables name only the fields a case sets.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "../level/LevelTestSupport.h"
#include "EditorTestSupport.h"
#include "SavedRoomTestSupport.h"
#include "fw/ContentManager.h"
#include "names/KindNames.h"
#include "objects/features/FlyingItemPickup.h"
#include "objects/features/FoeWaveSpawner.h"
#include "objects/features/ShootableNpc.h"
#include "objects/features/TalkingNpc.h"
#include "objects/features/TouchHazard.h"
#include "objects/features/WanderingNpc.h"
#include "objects/structures/CameraZone.h"
#include "objects/structures/Crusher.h"
#include "objects/structures/Elevator.h"
#include "objects/structures/FadingPlatform.h"
#include "objects/structures/FerryPlatform.h"
#include "objects/structures/LevelDoor.h"
#include "objects/structures/OscillatingPlatform.h"
#include "objects/structures/RotatingPlatform.h"
#include "player/Player.h"
#include "world/LevelObjectCatalog.h"
#include "world/LevelObjectWriter.h"
#include "world/LevelReader.h"

namespace game::test {
namespace {

using K = fw::Keys;

class SaveTest : public SavedRoomTest<> {
protected:
    // What the file keeps of each saved object: its kind, position and every property.
    using Kept = std::tuple<std::string, fw::Vector2, std::vector<LevelObjectWriter::Property>>;
    static std::vector<Kept> KeptOf(const Level& l) {
        std::vector<Kept> out;
        for (const auto& o : l.Objects)
            if (o->InLevelFile && o->Persist && !LevelObjectWriter::FileKind(*o).empty())
                out.emplace_back(LevelObjectWriter::FileKind(*o), o->FilePosition(), LevelObjectWriter::Properties(*o));
        return out;
    }
};

LevelFile SavedRoom() {
    LevelFile file;
    file.Framed();
    file.Objects = Object(kind::KindLevelSettings, 0, 0, {{"LayerParallaxX1", "0.25"}, {"LevelTextA", "archive"}}) +
                   Object(kind::KindLevelDoor, 32, 80, {{"DoorEntryId", "45"}, {"DoorLevel", "camp.tmx"}}) +
                   Object(kind::KindTalkingNpc, 100, 40,
                          {{"TalkWaypoint1X", "400"}, {"TalkWaypoint1Y", "160"}, {"TalkLook", "7"}}) +
                   Object(kind::KindTouchHazard, 60, 60) + Object(kind::KindCrusher, 120, 20) +
                   Object(kind::KindElevator, 200, 20) + Object(kind::KindCameraZone, 0, 0) +
                   Object(kind::KindRotatingPlatform, 150, 100);
    return file;
}

TEST_F(SaveTest, SavedLevelLoadsBackEqualWithTheEdits) {
    WriteRoom(SavedRoom());
    LoadRoom();
    const size_t loaded = level->Objects.size();
    ASSERT_GE(loaded, 7u);
    // Edits: tune a layer offset, move the hazard right, re-depth the door, place a new lever.
    Frame({.held = {K::D3}, .pressed = {K::Up}});
    auto hazard = First<TouchHazard>(level->Objects);
    auto door = First<LevelDoor>(level->Objects);
    ASSERT_TRUE(hazard && door);
    MainGame::EditorSelection = {
        static_cast<int>(std::find(level->Objects.begin(), level->Objects.end(), hazard) - level->Objects.begin())};
    MainGame::EditorSelectionLevel = level;
    Frame({.pressed = {K::Right}});
    door->Depth = 61.5f;
    door->Parallax.X = 0.25f;
    MainGame::EditorSelection.clear();
    editor->KindIndex = 0;
    Frame({.wheel = 1});  // kind 1, the lever
    Frame({.mouse = {512.0f, 256.0f}, .left = true});
    ASSERT_EQ(level->Objects.size(), loaded + 1);
    // A rotating platform added by a level's set-up is not the file's: it is not written.
    auto extra = std::make_shared<RotatingPlatform>(fw::Vector2(500.0f, 500.0f));
    level->Objects.push_back(extra);

    const std::vector<Kept> before = KeptOf(*level);
    Frame({.pressed = {K::S}});
    std::shared_ptr<Level> saved = level;
    LoadRoom();
    EXPECT_EQ(KeptOf(*level), before);
    EXPECT_NEAR(level->LayerParallax[2].Y, 0.01f, 1e-6f);
    EXPECT_FLOAT_EQ(level->LayerParallax[0].X, 0.25f);
    EXPECT_EQ(level->SettingsTextA, "archive");
    EXPECT_EQ(First<TouchHazard>(level->Objects)->Position, hazard->Position);
    EXPECT_FLOAT_EQ(First<LevelDoor>(level->Objects)->Depth, 61.5f);
    EXPECT_EQ(First<LevelDoor>(level->Objects)->TargetLevel, "camp.tmx");
    EXPECT_EQ(level->Objects.size(), loaded + 1) << "the set-up's platform is not in the file";
    EXPECT_EQ(level->Objects.back()->Kind, kind::KindLeverPanel);
    EXPECT_EQ(level->Objects.back()->Position, fw::Vector2(512.0f, 256.0f));
    EXPECT_EQ(First<TalkingNpc>(level->Objects)->Look, 7);

    // Saving what was read changes nothing more: the file is a fixed point.
    const std::string once = FileText();
    editor->Save();
    EXPECT_EQ(FileText(), once);
    // The saved file is still a map a tile-map editor opens: every object has an id below the next.
    EXPECT_NE(once.find("nextobjectid="), std::string::npos);
    EXPECT_NE(once.find("<object id="), std::string::npos);
}

TEST_F(SaveTest, MovedAnchoredObjectsKeepTheirMoveThroughASave) {
    WriteRoom(SavedRoom());
    LoadRoom();
    auto crusher = First<Crusher>(level->Objects);
    auto lift = First<Elevator>(level->Objects);
    auto npc = First<TalkingNpc>(level->Objects);
    auto ring = First<RotatingPlatform>(level->Objects);
    ASSERT_TRUE(crusher && lift && npc && ring);
    crusher->Position += fw::Vector2(40.0f, 0.0f);  // moved by play: its home is what the file keeps
    MainGame::EditorSelection.clear();
    for (size_t i = 0; i < level->Objects.size(); ++i) MainGame::EditorSelection.push_back(static_cast<int>(i));
    MainGame::EditorSelectionLevel = level;
    Frame({.held = {K::LeftShift}, .pressed = {K::Down}});  // everything one tile down
    const fw::Vector2 home = crusher->Origin, stop = lift->Stops[0], walk = npc->Waypoints[0], centre = ring->Centre;
    Frame({.pressed = {K::S}});
    LoadRoom();
    EXPECT_EQ(First<Crusher>(level->Objects)->Origin, home);
    EXPECT_EQ(First<Elevator>(level->Objects)->Stops[0], stop);
    EXPECT_EQ(First<TalkingNpc>(level->Objects)->Waypoints[0], walk);
    EXPECT_EQ(First<RotatingPlatform>(level->Objects)->Centre, centre);
}

// Each kind that moves about in play, as a file places it, and what sets it going (what a player or
// a conversation would do).
struct SaveAnchoredCase {
    const char* name;
    std::string object;
    std::function<void(LevelObject&)> setOff;
};

std::vector<SaveAnchoredCase> SaveAnchoredCases() {
    return {
        {"OscillatingPlatform",
         Object(
             kind::KindOscillatingPlatform, 100, 40,
             {{"OscPointAX", "400"}, {"OscPointAY", "160"}, {"PointBX", "800"}, {"PointBY", "160"}, {"MaxSpeed", "3"}}),
         [](LevelObject&) {}},
        {"FerryPlatform",
         Object(kind::KindCrumblingPlatform, 100, 40,
                {{"CrumblePointAX", "400"},
                 {"CrumblePointAY", "160"},
                 {"CrumblePointBX", "400"},
                 {"CrumblePointBY", "480"}}),
         [](LevelObject& o) { dynamic_cast<FerryPlatform&>(o).Travelling = true; }},
        {"TalkingNpc",
         Object(kind::KindTalkingNpc, 100, 40,
                {{"TalkWaypoint1X", "400"}, {"TalkWaypoint2X", "800"}, {"TalkWaypoint3X", "800"}}),
         [](LevelObject& o) { dynamic_cast<TalkingNpc&>(o).WaypointIndex = 1; }},
        {"ShootableNpc",
         Object(kind::KindShootableNpc, 100, 40,
                {{"ShootWaypoint1X", "400"},
                 {"ShootWaypoint1Y", "160"},
                 {"ShootWaypoint2X", "800"},
                 {"ShootWaypoint2Y", "320"}}),
         [](LevelObject& o) { dynamic_cast<ShootableNpc&>(o).Target = fw::Vector2(800.0f, 320.0f); }},
        {"WanderingNpc",
         Object(kind::KindWanderingNpc, 100, 40,
                {{"WanderWaypoint1X", "400"},
                 {"WanderWaypoint1Y", "160"},
                 {"WanderWaypoint2X", "800"},
                 {"WanderWaypoint2Y", "320"}}),
         [](LevelObject& o) { dynamic_cast<WanderingNpc&>(o).Target = fw::Vector2(800.0f, 320.0f); }},
        {"FadingPlatform", Object(kind::KindFadingPlatform, 100, 40),
         [](LevelObject& o) { dynamic_cast<FadingPlatform&>(o).CollapseTimer = 1; }},
        // Characters a file places off their first walk point (they walk there first).
        {"TalkingNpc placed off its walk",
         Object(kind::KindTalkingNpc, 100, 40,
                {{"TalkWaypoint1X", "460"}, {"TalkWaypoint2X", "800"}, {"TalkWaypoint3X", "800"}}),
         [](LevelObject&) {}},
        {"ShootableNpc placed off its walk",
         Object(kind::KindShootableNpc, 100, 40,
                {{"ShootWaypoint1X", "464"},
                 {"ShootWaypoint1Y", "176"},
                 {"ShootWaypoint2X", "800"},
                 {"ShootWaypoint2Y", "320"}}),
         [](LevelObject& o) { dynamic_cast<ShootableNpc&>(o).Target = fw::Vector2(800.0f, 320.0f); }},
        {"WanderingNpc placed off its walk",
         Object(kind::KindWanderingNpc, 100, 40,
                {{"WanderWaypoint1X", "464"},
                 {"WanderWaypoint1Y", "176"},
                 {"WanderWaypoint2X", "800"},
                 {"WanderWaypoint2Y", "320"}}),
         [](LevelObject& o) { dynamic_cast<WanderingNpc&>(o).Target = fw::Vector2(800.0f, 320.0f); }},
        // A reward and the rover a file places in the air fall to the floor.
        {"FlyingItemPickup", Object(kind::KindNpcShopB, 100, 40), [](LevelObject&) {}},
        {"RideableVehicle", Object(kind::KindRideableVehicle, 100, 40), [](LevelObject&) {}},
        {"Elevator",
         Object(kind::KindElevator, 100, 40,
                {{"ElevatorStop1X", "400"},
                 {"ElevatorStop1Y", "160"},
                 {"ElevatorStop2X", "400"},
                 {"ElevatorStop2Y", "480"},
                 {"ElevatorStop3X", "400"},
                 {"ElevatorStop3Y", "800"}}),
         [](LevelObject& o) {
             // A ride from the first stop to the second, the player inside.
             MainGame::PlayerInstance = std::make_shared<Player>();
             dynamic_cast<Elevator&>(o).ArriveWith(*MainGame::PlayerInstance, 0, 1);
         }},
    };
}

TEST_F(SaveTest, AnchoredKindsRunForAWhileSaveWhereTheFilePutThem) {
    constexpr int SaveRunFrames = 90;
    for (const SaveAnchoredCase& c : SaveAnchoredCases()) {
        SCOPED_TRACE(c.name);
        LevelFile file;
        file.Framed();
        file.Objects = Object(kind::KindLevelSettings, 0, 0) + c.object;
        WriteRoom(file);
        LoadRoom();
        ASSERT_EQ(level->Objects.size(), 1u);
        const fw::Vector2 placed = level->Objects[0]->Position;  // where the file put it
        editor->Save();                                          // the file in the writer's own form
        const std::string cameFrom = FileText();
        LoadRoom();
        ASSERT_EQ(level->Objects.size(), 1u);
        LevelObject& object = *level->Objects[0];
        const fw::Vector2 start = object.Position;
        EXPECT_EQ(start, placed) << "the save keeps it where the file put it";
        c.setOff(object);
        fw::GameTime frame;
        frame.ElapsedGameTime = fw::TimeSpan::FromMilliseconds(16);
        for (int i = 0; i < SaveRunFrames; ++i) object.Update(frame);
        ASSERT_NE(object.Position, start) << "the run moves it";
        editor->Save();
        EXPECT_EQ(FileText(), cameFrom);
        LoadRoom();
        EXPECT_EQ(level->Objects[0]->Position, start);
    }
}

TEST_F(SaveTest, WaveHatchKeepsItsSidewaysParallaxInTheFile) {
    LevelFile file;
    file.Framed();
    file.Objects = Object(kind::KindLevelSettings, 0, 0) + Object(kind::KindFoeWaveSpawner, 100, 40);
    WriteRoom(file);
    LoadRoom();
    auto hatch = First<FoeWaveSpawner>(level->Objects);
    ASSERT_TRUE(hatch);
    hatch->ParallaxFactor = {0.25f, 0.5f};
    editor->Save();
    LoadRoom();
    // Only the sideways factor is the file's; the vertical one lasts until the level is built again.
    EXPECT_EQ(First<FoeWaveSpawner>(level->Objects)->ParallaxFactor, fw::Vector2(0.25f, 0.0f));
}

// Every value of a kind's property block changed from what the catalogue makes (a number to another
// whole number, a flag flipped; names and texts kept), so that a property read into the wrong field,
// or not read at all, shows.
std::vector<LevelObjectWriter::Property> SaveChangedBlock(const std::vector<LevelObjectWriter::Property>& made) {
    std::vector<LevelObjectWriter::Property> out;
    for (const auto& [name, value] : made) {
        std::string changed = value;
        if (value == "True" || value == "False")
            changed = value == "True" ? "False" : "True";
        else if (!value.empty() && value.find_first_not_of("-0123456789.E+") == std::string::npos)
            changed = value == "1" ? "2" : "1";
        out.emplace_back(name, changed);
    }
    return out;
}

// The class block alone: the box and depth that every object carries first are partly set again by
// the reader from the block (a giver's size, a barrier's length), so they are not the block's to compare.
std::vector<LevelObjectWriter::Property> SaveClassBlock(const std::vector<LevelObjectWriter::Property>& all) {
    std::vector<LevelObjectWriter::Property> out;
    for (const auto& p : all)
        if (p.first != "BoxWidth" && p.first != "BoxHeight" && p.first != "Depth") out.push_back(p);
    return out;
}

TEST_F(SaveTest, EveryKindsPropertyBlockIsReadBackIntoItsFieldsAndSavedAgainUnchanged) {
    int blocks = 0;
    for (const char* kindName : LevelObjectCatalog::Names()) {
        SCOPED_TRACE(kindName);
        auto made = LevelObjectCatalog::CreateAt(kindName, fw::Vector2(256.0f, 128.0f));
        if (!made || LevelObjectWriter::FileKind(*made).empty()) continue;
        const auto block = SaveChangedBlock(LevelObjectWriter::Properties(*made));
        LevelFile file;
        file.Framed();
        std::vector<std::pair<std::string, std::string>> props(block.begin(), block.end());
        file.Objects = Object(kind::KindLevelSettings, 0, 0) + Object(kindName, 64, 32, props);
        WriteRoom(file);
        LoadRoom();
        std::shared_ptr<LevelObject> read;
        for (const auto& o : level->Objects)
            if (LevelObjectWriter::FileKind(*o) == LevelObjectWriter::FileKind(*made)) read = o;
        ASSERT_TRUE(read);
        EXPECT_EQ(SaveClassBlock(LevelObjectWriter::Properties(*read)), SaveClassBlock(block));
        const fw::Vector2 at = read->FilePosition();
        editor->Save();
        LoadRoom();
        read.reset();
        for (const auto& o : level->Objects)
            if (LevelObjectWriter::FileKind(*o) == LevelObjectWriter::FileKind(*made)) read = o;
        ASSERT_TRUE(read);
        EXPECT_EQ(SaveClassBlock(LevelObjectWriter::Properties(*read)), SaveClassBlock(block)) << "after a save";
        EXPECT_EQ(read->FilePosition(), at);
        ++blocks;
    }
    EXPECT_GE(blocks, 49) << "the nine kinds of the first half and the forty of the second";
}

TEST_F(SaveTest, ShiftHeldSavesNothing) {
    WriteRoom(SavedRoom());
    LoadRoom();
    const std::string before = FileText();
    level->Objects.clear();
    Frame({.held = {K::LeftShift}, .pressed = {K::S}});
    Frame({.held = {K::RightShift}, .pressed = {K::S}});
    EXPECT_EQ(FileText(), before);
}

TEST_F(SaveTest, FailuresKeepTheOriginalAndSayWhy) {
    LogCapture log;
    // A file without the object groups.
    dir.Write("maps/room.tmx", "<?xml version=\"1.0\"?>\n<map><objectgroup name=\"Scenery\"/></map>\n");
    level->Name = "room.tmx";
    const std::string broken = FileText();
    editor->Save();
    EXPECT_EQ(FileText(), broken);
    EXPECT_EQ(log.Count("no such object group"), 1);
    // Not XML at all.
    dir.Write("maps/room.tmx", "not a map");
    editor->Save();
    EXPECT_EQ(FileText(), "not a map");
    EXPECT_EQ(log.Count("cannot read it"), 1);
    // A name that would leave the level folder is refused before any file is touched.
    level->Name = "../room.tmx";
    editor->Save();
    EXPECT_EQ(log.Count("refused"), 1);
    // A folder that cannot be written: the original stays.
    WriteRoom(SavedRoom());
    level->Name = "room.tmx";
    const std::string good = FileText();
    std::filesystem::permissions(dir.Path() / "maps",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    if (::geteuid() != 0) {
        editor->Save();
        EXPECT_EQ(log.Count("failed"), 3);
    }
    std::filesystem::permissions(dir.Path() / "maps", std::filesystem::perms::owner_all);
    EXPECT_EQ(FileText(), good);
    EXPECT_TRUE(editor->Enabled) << "a failed save never stops the editor";
}

}  // namespace
}  // namespace game::test
