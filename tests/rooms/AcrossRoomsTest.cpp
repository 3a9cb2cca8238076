// What the rooms' set-up and frame step do alike across the room families: the story values a room caps,
// raises or leaves, the doors' stretches of the story, the developer configuration's skipped chains, the
// camera's holds, and a room's branch run only for its whole level name.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "RoomTestSupport.h"
#include "dialogue/CastLooks.h"
#include "names/LevelNames.h"
#include "names/StoryBeat.h"
#include "objects/structures/LevelDoor.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "rooms/DoorWindows.h"
#include "rooms/LevelSetup.h"

namespace game::roomtest {
namespace {

TEST_F(LevelSetupTest, StoryValuesAreCappedRaisedOrLeftByRoomAndProgress) {
    struct Case {
        const char* room;
        int progress;
        int expected;
    };
    const Case cases[] = {
        // The launch pad puts any story past the boarding back to it (the world keeps late players out).
        {levelname::LevelNameProgressCapRoom, StoryBeat::SentToTheLaunchPad, StoryBeat::SentToTheLaunchPad},
        {levelname::LevelNameProgressCapRoom, StoryBeat::RepairingTheLaunchPad, StoryBeat::RepairingTheLaunchPad},
        {levelname::LevelNameProgressCapRoom, StoryBeat::CraftBoarded, StoryBeat::RepairingTheLaunchPad},
        {levelname::LevelNameProgressCapRoom, StoryBeat::LandedAtTheBay, StoryBeat::RepairingTheLaunchPad},
        {levelname::LevelNameProgressCapRoom, StoryBeat::SentUpTheWatchtower, StoryBeat::RepairingTheLaunchPad},
        {levelname::LevelNameProgressCapRoom, StoryBeat::HiveQueenFightStarted, StoryBeat::RepairingTheLaunchPad},
        {levelname::LevelNameProgress21Room, StoryBeat::SentThroughTheDetour, StoryBeat::AtTheGatehouse},
        {levelname::LevelNameProgress21Room, StoryBeat::SentBackThroughTheTunnels,
         StoryBeat::SentBackThroughTheTunnels},
        {levelname::LevelNameProgress64Room, StoryBeat::InTheArchive, StoryBeat::InTheArchive},
        {levelname::LevelNameProgress64Room, StoryBeat::ReactorPowered, StoryBeat::InTheArchive},
        {levelname::LevelNameLivesRoom, StoryBeat::SentToTheHermit, StoryBeat::WardenHallCleared},
        {"mossy_steps.tmx", StoryBeat::HiveQueenFightStarted, StoryBeat::HiveQueenFightStarted},
    };
    for (const Case& c : cases) {
        Progress().StoryProgress = c.progress;
        LevelSetup::Run(Room(c.room));
        EXPECT_EQ(Progress().StoryProgress, c.expected) << c.room << " at " << c.progress;
    }
    EXPECT_EQ(MainGame::PlayerInstance->Lives, 21);
}

// The doors into a room whose arrival moves the story on open only from the step before it, and the
// launch pad's doors shut once the flight is boarded; other doors stay as the level file has them.
TEST_F(LevelSetupTest, DoorsOpenOnlyOverTheirRoomsStretchOfTheStory) {
    struct Case {
        const char* target;
        int progress;
        bool open;
    };
    const Case cases[] = {
        {levelname::LevelNameTurretRoom, StoryBeat::NewGame, false},
        {levelname::LevelNameTurretRoom, StoryBeat::SentBackThroughTheTunnels, false},
        {levelname::LevelNameTurretRoom, StoryBeat::FirstGateOpened, true},
        {levelname::LevelNameTurretRoom, StoryBeat::StoryEnded, true},
        {levelname::LevelNameProgress64Room, StoryBeat::DeepFightEnding, false},
        {levelname::LevelNameProgress64Room, StoryBeat::DeepGuardianDefeated, true},
        {levelname::LevelNameProgressCapRoom, StoryBeat::RepairingTheLaunchPad, true},
        {levelname::LevelNameProgressCapRoom, StoryBeat::CraftBoarded, false},
        {levelname::LevelNameProgressCapRoom, StoryBeat::HiveQueenFightStarted, false},
        {levelname::LevelNameArea1B, StoryBeat::NewGame, true},
        // The hive's caves, the swarm nest and the spawn yard wait for the player's first gun.
        {levelname::LevelNameHiveDeep, StoryBeat::SentToTheHermit, false},
        {levelname::LevelNameHiveDeep, StoryBeat::WickGaveHisGift, true},
        {levelname::LevelNameCrawlerHive, StoryBeat::SmokeBlocksTheTunnel, false},
        {levelname::LevelNameCrawlerHive, StoryBeat::WickGaveHisGift, true},
        {levelname::LevelNameSwarmNest, StoryBeat::SentToTheTerminal, false},
        {levelname::LevelNameSwarmNest, StoryBeat::SentToTheSwarmHall, true},
        {levelname::LevelNameSpawnYard, StoryBeat::NewGame, false},
        {levelname::LevelNameSpawnYard, StoryBeat::HiveQueenDefeated, true},
        // A door may name its room without the file suffix, as the loader takes it: it is the same room.
        {"turret_yard", StoryBeat::NewGame, false},
        {"turret_yard", StoryBeat::FirstGateOpened, true},
        {"launch_pad", StoryBeat::CraftBoarded, false},
    };
    for (const Case& c : cases) {
        level_.Objects = {std::make_shared<LevelDoor>(0, c.target, fw::Vector2(0.0f, 0.0f), fw::Vector2(64.0f, 64.0f))};
        Progress().StoryProgress = c.progress;
        LevelSetup::Run(Room("mossy_steps.tmx"));
        const auto door = std::dynamic_pointer_cast<LevelDoor>(level_.Objects[0]);
        EXPECT_EQ(door->Enabled, c.open) << c.target << " at " << c.progress;
    }
}

// The game follows the first row for a room, so a second row (in either spelling) must not build.
// Every room's set-up keeps each character to his stretch of the story (both ends in it), before the
// room's own set-up and at the story it leaves: the turret yard's arrival moves the story on to its
// warning's step, so one who stands through the warning has the arrival's value and the warning's in his
// stretch. The developer's configuration keeps them all, so that the editor writes them back.
TEST_F(LevelSetupTest, CharactersStandOnlyInTheirStretchOfTheStory) {
    struct Case {
        const char* room;
        int story;
        bool shipped;
        int first, last;  // the stretch of the one kept to it
        int characters;   // left, with one who stands there at any story value
    };
    const int six = StoryBeat::WardenHallCleared, eight = StoryBeat::SentToTheLaunchPad;
    const int arrival = StoryBeat::FirstGateOpened, warning = StoryBeat::TurretKeeperWarning;
    const Case cases[] = {{"room.tmx", StoryBeat::WickGaveHisGift, true, six, eight, 1},
                          {"room.tmx", six, true, six, eight, 2},
                          {"room.tmx", eight, true, six, eight, 2},
                          {"room.tmx", StoryBeat::RepairingTheLaunchPad, true, six, eight, 1},
                          {"room.tmx", StoryBeat::RepairingTheLaunchPad, false, six, eight, 2},
                          {levelname::LevelNameTurretRoom, arrival, true, arrival, warning, 2},
                          {levelname::LevelNameTurretRoom, arrival, true, arrival, arrival, 1},
                          {levelname::LevelNameTurretRoom, arrival, true, warning, warning, 1}};
    for (const Case& c : cases) {
        auto kept = Talker(cast::LookTally);
        kept->FirstStory = c.first;
        kept->LastStory = c.last;
        level_.Objects = {kept, Talker(cast::LookPell)};
        MainGame::DevelopmentFlag = c.shipped;
        Progress().StoryProgress = c.story;
        LevelSetup::Run(Room(c.room));
        EXPECT_EQ(CountOf<TalkingNpc>(level_), c.characters) << c.room << " at " << c.story;
    }
}

TEST(DoorWindowsTest, ATableWithTwoRowsForOneRoomIsRefused) {
    EXPECT_TRUE(rooms::OneRowPerRoom(rooms::DoorWindows()));
    const rooms::DoorWindow apart[] = {{"turret_yard.tmx", StoryBeat::FirstGateOpened, StoryBeat::StoryEnded},
                                       {"archive.tmx", StoryBeat::DeepGuardianDefeated, StoryBeat::StoryEnded}};
    const rooms::DoorWindow twice[] = {{"turret_yard.tmx", StoryBeat::FirstGateOpened, StoryBeat::StoryEnded},
                                       {"archive.tmx", StoryBeat::DeepGuardianDefeated, StoryBeat::StoryEnded},
                                       {"turret_yard.tmx", StoryBeat::NewGame, StoryBeat::StoryEnded}};
    const rooms::DoorWindow spelled[] = {{"turret_yard.tmx", StoryBeat::FirstGateOpened, StoryBeat::StoryEnded},
                                         {"turret_yard", StoryBeat::NewGame, StoryBeat::StoryEnded}};
    EXPECT_TRUE(rooms::OneRowPerRoom(apart));
    EXPECT_FALSE(rooms::OneRowPerRoom(twice));
    EXPECT_FALSE(rooms::OneRowPerRoom(spelled));
}

TEST_F(LevelSetupTest, TheDeveloperConfigurationSkipsTheFirstTwoChains) {
    MainGame::DevelopmentFlag = false;
    Progress().StoryProgress = StoryBeat::InFlight;
    LevelSetup::Run(Room(levelname::LevelNameProgressCapRoom));
    EXPECT_EQ(Progress().StoryProgress, StoryBeat::InFlight);
    LevelSetup::Run(Room(levelname::LevelNameLivesRoom));  // later chains still run
    EXPECT_EQ(MainGame::PlayerInstance->Lives, 21);
}

TEST_F(RoomScriptTest, CameraHoldsAndOffsetsByRoomAndStory) {
    P().CameraOffset = P().CameraOffsetTarget = fw::Vector2(5.0f, 5.0f);
    In(levelname::LevelNameTerminalRoom, StoryBeat::NewGame);
    Frame();
    EXPECT_EQ(P().CameraOffset, fw::Vector2(0.0f, 0.0f));
    EXPECT_EQ(P().CameraOffsetTarget, fw::Vector2(5.0f, 5.0f));
    In(levelname::LevelNameStillCameraRoom, StoryBeat::NewGame);
    Frame();
    EXPECT_EQ(P().CameraOffsetTarget, fw::Vector2(0.0f, 0.0f));

    In(levelname::LevelNameGateBossBRoom, StoryBeat::SentinelWalkedAway);
    Frame();
    EXPECT_FALSE(MainGame::CameraZoneSettings.Active);
    In(levelname::LevelNameGateBossBRoom, StoryBeat::SentinelTalkStarted);
    Frame();
    EXPECT_TRUE(MainGame::CameraZoneSettings.Active);
    EXPECT_EQ(MainGame::CameraZoneSettings.Position, fw::Vector2(808.0f, 360.0f));
    EXPECT_EQ(MainGame::CameraZoneSettings.Smoothing, 0.105f);
    In(levelname::LevelNameGateBossBRoom, StoryBeat::AtTheSentinelGate);
    Frame();
    EXPECT_EQ(P().Position.X, 2.0f * 64.0f + 64.0f);
    In(levelname::LevelNameAmbushRoom, StoryBeat::AmbushSprung);
    Frame();
    EXPECT_EQ(P().ActivityTimer, 250);
    EXPECT_EQ(MainGame::CameraZoneSettings.Position, fw::Vector2(1212.0f, 1296.0f));
}

TEST_F(RoomScriptTest, OnlyTheWholeLevelNameRunsABranch) {
    for (const std::string& name : {std::string("mossy_steps.tmx"), std::string("x") + levelname::LevelNameCollapse,
                                    std::string(levelname::LevelNameAmbushRoom) + ".bak"}) {
        SCOPED_TRACE(name);
        In(name, StoryBeat::AmbushSprung);
        P().Position = fw::Vector2(900.0f, 20.0f);
        Frame();
        EXPECT_EQ(P().Position, fw::Vector2(900.0f, 20.0f));
        EXPECT_EQ(P().ActivityTimer, 0);
        EXPECT_FALSE(MainGame::CameraZoneSettings.Active);
        EXPECT_FALSE(MainGame::SwitchPending);
    }
}

}  // namespace
}  // namespace game::roomtest
