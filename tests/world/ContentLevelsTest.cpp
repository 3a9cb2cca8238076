// The demo world in content/: every level loads without a warning, has a start cell, and every
// door and exit leads to a level that exists and has an entry for the door's entry id.
#include <filesystem>
#include <map>
#include <optional>

#include <gtest/gtest.h>

#include "ExpectedDraws.h"
#include "fw/ContentManager.h"
#include "fw/Texture2D.h"
#include "level/CollisionValues.h"
#include "level/DecorSprite.h"
#include "level/Level.h"
#include "level/LevelTestSupport.h"
#include "level/SceneryProp.h"
#include "names/LevelNames.h"
#include "objects/features/FlyingItemPickup.h"
#include "objects/features/ItemPickup.h"
#include "objects/features/WarpStation.h"
#include "objects/structures/Checkpoint.h"
#include "objects/structures/Elevator.h"
#include "objects/structures/LevelDoor.h"
#include "objects/structures/LevelExitZone.h"
#include "player/Player.h"
#include "rooms/RoomSteps.h"
#include "shell/MainGame.h"
#include "world/ContinueLanding.h"
#include "world/LevelEntry.h"
#include "world/LevelReader.h"

namespace game {
namespace {

std::vector<std::string> ShippedLevelNames() {
    std::vector<std::string> names;
    std::filesystem::path folder = std::filesystem::path(EMBER_SOURCE_DIR) / "content" / levelname::LevelFolderPrefix;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == levelname::LevelFileSuffix) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The entry ids a level offers to an arriving player.
bool HasEntry(const Level& level, int entryId) {
    auto hasExit = [&](int id) {
        for (const auto& o : level.Objects)
            if (auto z = std::dynamic_pointer_cast<LevelExitZone>(o); z && z->EntryId == id) return true;
        return false;
    };
    if (entryId == 42) return test::First<WarpStation>(level.Objects) != nullptr;
    if (entryId >= 50 && entryId <= 53) return test::First<Elevator>(level.Objects) != nullptr;
    if (entryId >= 30 && entryId <= 39) return hasExit(entryId % 2 == 0 ? entryId + 1 : entryId - 1);
    if (entryId == 666 || entryId == -1) return true;
    // The ride's end sets a player who comes by the ride on its own platform.
    if (entryId == rooms::RideEndEntry &&
        (level.Name == levelname::LevelNameSplitterRoomB || level.Name == levelname::LevelNameSplitterRoomBAlt))
        return true;
    for (const auto& o : level.Objects)
        if (auto d = std::dynamic_pointer_cast<LevelDoor>(o); d && d->EntryId == entryId) return true;
    return hasExit(entryId);
}

// A continue lands where the slot's place is only when a player can stand there (world/ContinueLanding):
// the map read alone agrees with the built level, and every place of the demo world a slot can name
// passes, so no continue of a slot the game wrote is moved: each checkpoint's respawn point, the start
// cell, the warp station's and the elevator's arrivals, and the arrival by each door and exit zone
// that leads into the room.
TEST(ContentLevelsTest, EveryPlaceASlotCanNameIsOneAContinueLandsAt) {
    test::LogCapture log;
    std::map<std::string, std::shared_ptr<Level>> levels;
    std::map<std::string, std::vector<int>> entries;  // by level: the entry ids play arrives there by
    for (const std::string& name : ShippedLevelNames()) {
        auto level = LevelReader::LoadFile(name, Level::PathFor(name));
        ASSERT_NE(level, nullptr) << name;
        levels[name] = level;
        for (const auto& object : level->Objects) {
            if (auto door = std::dynamic_pointer_cast<LevelDoor>(object))
                entries[Level::WithSuffix(door->TargetLevel)].push_back(door->EntryId);
            if (auto zone = std::dynamic_pointer_cast<LevelExitZone>(object))
                entries[Level::WithSuffix(zone->TargetLevel)].push_back(zone->EntryId);
            if (std::dynamic_pointer_cast<WarpStation>(object)) entries[name].push_back(LevelEntry::EntryWarp);
            if (std::dynamic_pointer_cast<Elevator>(object))
                for (const int stop : {50, 51, 52, 53}) entries[name].push_back(stop);
        }
    }
    size_t looked = 0;
    for (const auto& [name, level] : levels) {
        SCOPED_TRACE(name);
        const std::shared_ptr<Level> map = LevelReader::ReadMap(name);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->PlayfieldBounds(), level->PlayfieldBounds());
        std::vector<std::pair<std::string, fw::Vector2>> places;
        if (const auto start = LevelEntry::StartCell(*map)) places.emplace_back("the start cell", *start);
        for (const auto& object : level->Objects)
            if (std::dynamic_pointer_cast<Checkpoint>(object))
                places.emplace_back("a checkpoint", Checkpoint::RespawnPointFor(object->Position));
        for (const int entry : entries[name]) {
            Player arriving;
            LevelEntry::PlaceAtStartCell(*level, arriving);
            LevelEntry::PlaceAtEntry(*level, arriving, entry);
            places.emplace_back("the arrival by entry " + std::to_string(entry), arriving.Position);
        }
        for (const auto& [what, at] : places)
            EXPECT_TRUE(ContinueLanding::StandsInTheRoom(*map, at)) << what << " at " << at.X << ", " << at.Y;
        looked += places.size();
    }
    EXPECT_GT(looked, 300u) << "every room's places are looked at";
    EXPECT_EQ(LevelReader::ReadMap("no_such_room.tmx"), nullptr);
    EXPECT_EQ(LevelReader::ReadMap("../escape.tmx"), nullptr);
}

TEST(ContentLevelsTest, EveryLevelLoadsCleanlyAndEveryDoorLeadsSomewhere) {
    test::LogCapture log;
    const std::vector<std::string> names = ShippedLevelNames();
    ASSERT_FALSE(names.empty());
    std::map<std::string, std::shared_ptr<Level>> levels;
    for (const std::string& name : names) {
        auto level = LevelReader::LoadFile(name, Level::PathFor(name));
        ASSERT_NE(level, nullptr) << name;
        EXPECT_EQ(level->LoadWarnings, 0) << name;
        levels[level->Name] = level;

        bool start = false;
        for (int r = 0; r < level->Collision.Rows(); ++r)
            for (int c = 0; c < level->Collision.Columns(); ++c)
                start = start || level->Collision(r, c) == collision::StartCell;
        EXPECT_TRUE(start) << name << " has no start cell";
        for (const auto& prop : level->Scenery)
            EXPECT_FALSE(prop->Texture->IsPlaceholder()) << name << ": " << prop->Kind;
        for (const auto& decor : level->Decorations)
            EXPECT_FALSE(decor->Texture->IsPlaceholder()) << name << ": " << decor->Kind;
    }
    for (const auto& [name, level] : levels) {
        for (const auto& object : level->Objects) {
            std::string target;
            int entryId = 0;
            if (auto door = std::dynamic_pointer_cast<LevelDoor>(object)) {
                target = door->TargetLevel;
                entryId = door->EntryId;
            } else if (auto exit = std::dynamic_pointer_cast<LevelExitZone>(object)) {
                target = exit->TargetLevel;
                entryId = exit->EntryId;
            } else {
                continue;
            }
            ASSERT_TRUE(Level::IsSafeLevelName(target)) << name << ": \"" << target << "\"";
            auto it = levels.find(Level::WithSuffix(target));
            ASSERT_NE(it, levels.end()) << name << " leads to a missing level " << target;
            EXPECT_TRUE(HasEntry(*it->second, entryId))
                << name << " leads to " << target << " by entry id " << entryId << ", which it does not offer";
        }
    }
    for (const std::string& line : log.Lines()) ADD_FAILURE() << line;
}

// Every door can be opened from anywhere in front of it: each spot from which it takes the player (his
// body's centre over its drawn frame) is one he can stand on, his body clear of the walls on the door's
// row, so no door asks him to press into a wall.
TEST(ContentLevelsTest, EveryDoorsFrontIsClearOfWalls) {
    constexpr int BodyHalf = 32;                                 // the player's left edge to his body's centre
    constexpr int FrontFrom = LevelDoor::FrameFromX - BodyHalf;  // as the player's left edge minus the door's x
    constexpr int FrontTo = LevelDoor::FrameToX - BodyHalf - 1;
    constexpr int BodyInset = 8;  // the player's horizontal body box
    constexpr int BodyWidth = 49;
    for (const std::string& name : ShippedLevelNames()) {
        auto level = LevelReader::LoadFile(name, Level::PathFor(name));
        ASSERT_NE(level, nullptr) << name;
        for (const auto& object : level->Objects) {
            auto door = std::dynamic_pointer_cast<LevelDoor>(object);
            if (!door || door->Parallax.X != 0.0f) continue;  // a drifting door's front moves with the view
            const int x = static_cast<int>(door->Position.X);
            const int row = static_cast<int>(door->Position.Y) / 64;
            for (int px = x + FrontFrom; px <= x + FrontTo; ++px) {
                bool clear = true;
                for (int c = (px + BodyInset) / 64; c * 64 < px + BodyInset + BodyWidth; ++c)
                    clear = clear && level->Collision(row, c) != collision::Solid;
                EXPECT_TRUE(clear) << name << ": the door to " << door->TargetLevel << " at x " << x
                                   << " cannot be opened from x " << px << " without pressing into a wall";
                if (!clear) break;
            }
        }
    }
}

// Where a recorded draw lands (a source drawn at its scale from its origin).
fw::Rectangle DrawnBox(const fw::DrawRecord& d) {
    const fw::Rectangle source = d.Source.value_or(fw::Rectangle(0, 0, 0, 0));
    return {static_cast<int>(d.Position.X - d.Origin.X * d.Scale.X),
            static_cast<int>(d.Position.Y - d.Origin.Y * d.Scale.Y),
            static_cast<int>(static_cast<float>(source.Width) * d.Scale.X),
            static_cast<int>(static_cast<float>(source.Height) * d.Scale.Y)};
}

// No item a player picks up is drawn over a door: an arriving player stands in the doorway, and a pickup
// there would cover him and the door (the armory's bag of bombs once lay in the doorway's corner).
TEST(ContentLevelsTest, NoPickupIsDrawnOverADoor) {
    test::LogCapture log;
    fw::ContentManager content(std::string(EMBER_SOURCE_DIR) + "/content");  // the sheets, for their draws
    MainGame::Content = &content;
    size_t drawnDoors = 0;
    for (const std::string& name : ShippedLevelNames()) {
        auto level = LevelReader::LoadFile(name, Level::PathFor(name));
        ASSERT_NE(level, nullptr) << name;
        std::vector<std::pair<fw::Rectangle, std::string>> doors;
        std::vector<std::pair<fw::Rectangle, std::string>> pickups;
        for (const auto& object : level->Objects) {
            const bool door = std::dynamic_pointer_cast<LevelDoor>(object) != nullptr;
            if (!door && !std::dynamic_pointer_cast<ItemPickup>(object) &&
                !std::dynamic_pointer_cast<FlyingItemPickup>(object))
                continue;
            for (const fw::DrawRecord& d : test::RecordDraws([&](fw::SpriteBatch& b) { object->Draw(b); }))
                (door ? doors : pickups).emplace_back(DrawnBox(d), object->Kind);
        }
        for (const auto& [pickup, kind] : pickups)
            for (const auto& [door, _] : doors)
                EXPECT_FALSE(pickup.Intersects(door))
                    << name << ": a " << kind << " is drawn over the door at " << door.X << ", " << door.Y;
        drawnDoors += doors.size();
    }
    EXPECT_GT(drawnDoors, 100u) << "the doors are drawn";
    MainGame::Content = nullptr;
}

TEST(ContentLevelsTest, TheTitleAndStartLevelsExist) {
    const std::vector<std::string> names = ShippedLevelNames();
    for (const char* needed : {levelname::LevelNameTitle, levelname::LevelNameStart})
        EXPECT_NE(std::find(names.begin(), names.end(), needed), names.end()) << needed;
}

}  // namespace
}  // namespace game
