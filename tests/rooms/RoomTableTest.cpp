#include <set>
#include <string>

#include <gtest/gtest.h>

#include "names/LevelNames.h"
#include "progress/StoryRooms.h"
#include "rooms/Room.h"

namespace game {
namespace {

// A level name reaches its own row: a name listed twice would leave its second row unreachable.
TEST(RoomTableTest, EveryLevelNameFindsItsOwnRowWithSteps) {
    std::set<std::string> seen;
    for (const rooms::Room& room : rooms::All()) {
        ASSERT_NE(room.LevelName, nullptr);
        const std::string name = room.LevelName;
        EXPECT_TRUE(seen.insert(name).second) << name << " has two rows";
        EXPECT_EQ(rooms::Find(name), &room) << name;
        EXPECT_TRUE(room.Setup != nullptr || room.Frame != nullptr) << name << " has no steps";
        EXPECT_TRUE(name.ends_with(levelname::LevelFileSuffix)) << name;
        EXPECT_EQ(name.find('/'), std::string::npos) << name;
    }
}

// Only a whole, exact level name finds a room.
TEST(RoomTableTest, NamesThatAreNotARoomFindNothing) {
    const std::string names[] = {
        "",        levelname::LevelNameTitle, "swarm_hall", "SWARM_HALL.tmx", " swarm_hall.tmx", "maps/swarm_hall.tmx",
        "<fallen>"};
    for (const std::string& name : names) EXPECT_EQ(rooms::Find(name), nullptr) << '"' << name << '"';
    ASSERT_NE(rooms::Find(levelname::LevelNameWaveRoom), nullptr);
}

// Rooms that answer to a second name run the same setup under both; under the second name the
// fights whose frame steps watch only the first name keep just their setup.
TEST(RoomTableTest, SecondNamesShareTheRoomsSetup) {
    struct Case {
        const char* First;
        const char* Second;
        bool SecondHasFrame;
    };
    const Case cases[] = {{levelname::LevelNameWaveRoom, levelname::LevelNameWaveRoomAlt, true},
                          {levelname::LevelNameGateRoom, levelname::LevelNameGateRoomAlt, true},
                          {levelname::LevelNameForgeWardenRoom, levelname::LevelNameForgeWardenRoomAlt, true},
                          {levelname::LevelNameGateBossRoom, levelname::LevelNameGateBossRoomAlt, true},
                          {levelname::LevelNameChainedMawRoom, levelname::LevelNameChainedMawRoomAlt, true},
                          {levelname::LevelNameEncounterRoom, levelname::LevelNameEncounterRoomAlt, true},
                          {levelname::LevelNameDescentRoom, levelname::LevelNameDescentRoomAlt, true},
                          {levelname::LevelNameAscentRoom, levelname::LevelNameAscentRoomAlt, true},
                          {levelname::LevelNameDeepWardenRoom, levelname::LevelNameDeepWardenRoomAlt, false},
                          {levelname::LevelNameSplitterRoom, levelname::LevelNameSplitterRoomAlt, false},
                          {levelname::LevelNameSplitterRoomB, levelname::LevelNameSplitterRoomBAlt, false},
                          {levelname::LevelNameCoreBossRoom, levelname::LevelNameCoreBossRoomAlt, false}};
    for (const Case& c : cases) {
        const rooms::Room* first = rooms::Find(c.First);
        const rooms::Room* second = rooms::Find(c.Second);
        ASSERT_NE(first, nullptr) << c.First;
        ASSERT_NE(second, nullptr) << c.Second;
        EXPECT_EQ(first->Setup, second->Setup) << c.Second;
        EXPECT_NE(first->Frame, nullptr) << c.First;
        EXPECT_EQ(second->Frame == first->Frame, c.SecondHasFrame) << c.Second;
        EXPECT_EQ(second->Frame != nullptr, c.SecondHasFrame) << c.Second;
    }
}

// A second name is said once, by its row of the story's rooms table: the room table runs its room's
// set-up under it, and its constant is that row's name.
TEST(RoomTableTest, EverySecondNameOfTheRoomsTableRunsItsRoomsSetup) {
    int seconds = 0;
    for (const story::RoomRange& row : story::Rooms()) {
        if (!row.SecondOf) continue;
        ++seconds;
        const std::string name = std::string(row.Room) + levelname::LevelFileSuffix;
        const rooms::Room* room = rooms::Find(std::string(row.SecondOf) + levelname::LevelFileSuffix);
        const rooms::Room* second = rooms::Find(name);
        ASSERT_NE(room, nullptr) << row.SecondOf;
        ASSERT_NE(second, nullptr) << name;
        EXPECT_EQ(second->Setup, room->Setup) << name;
        EXPECT_TRUE(second->Frame == nullptr || second->Frame == room->Frame) << name;
    }
    EXPECT_GT(seconds, 0);
    EXPECT_STREQ(levelname::LevelNameWaveRoomAlt, "swarm_hall_b.tmx");
    EXPECT_EQ(story::RoomNamed(levelname::LevelNameWaveRoomAlt), "swarm_hall");
}

}  // namespace
}  // namespace game
