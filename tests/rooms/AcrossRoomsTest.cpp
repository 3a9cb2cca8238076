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
#include "progress/StorySteps.h"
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
        // The launch pad puts a story past the boarding back to it while the landing's errand stands.
        {levelname::LevelNameProgressCapRoom, StoryBeat::SentToTheLaunchPad, StoryBeat::SentToTheLaunchPad},
        {levelname::LevelNameProgressCapRoom, StoryBeat::RepairingTheLaunchPad, StoryBeat::RepairingTheLaunchPad},
        {levelname::LevelNameProgressCapRoom, StoryBeat::CraftBoarded, StoryBeat::RepairingTheLaunchPad},
        {levelname::LevelNameProgressCapRoom, StoryBeat::LandedAtTheBay, StoryBeat::RepairingTheLaunchPad},
        {levelname::LevelNameCanalGate, StoryBeat::SwarmQueenDefeated, StoryBeat::AtTheGatehouse},
        {levelname::LevelNameCanalGate, StoryBeat::SentBackThroughTheTunnels, StoryBeat::SentBackThroughTheTunnels},
        {levelname::LevelNameProgress64Room, StoryBeat::InTheArchive, StoryBeat::InTheArchive},
        {levelname::LevelNameProgress64Room, StoryBeat::DeepGuardianDefeated, StoryBeat::InTheArchive},
        {levelname::LevelNameLivesRoom, StoryBeat::WickGaveHisGift, StoryBeat::WardenHallCleared},
        {levelname::LevelNameLivesRoom, StoryBeat::SentToTheLaunchPad, StoryBeat::SentToTheLaunchPad},
        {"mossy_steps.tmx", StoryBeat::HiveQueenFightStarted, StoryBeat::HiveQueenFightStarted},
    };
    for (const Case& c : cases) {
        story::SetStoryProgressForTests(Progress(), c.progress);
        LevelSetup::Run(Room(c.room));
        EXPECT_EQ(Progress().StoryProgress, c.expected) << c.room << " at " << c.progress;
    }
    EXPECT_EQ(MainGame::PlayerInstance->Lives, 21);
}

// A door shows shut while the story keeps its room shut (the story's rooms table), whatever a set-up or
// a frame step has made of it, and opens with the story's step into the room's stretch; a door the level
// file leaves unusable stays shut.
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
        {levelname::LevelNameProgressCapRoom, StoryBeat::SentToTheWorkshop, false},
        {levelname::LevelNameProgressCapRoom, StoryBeat::RepairingTheLaunchPad, true},
        {levelname::LevelNameProgressCapRoom, StoryBeat::LandedAtTheBay, true},
        {levelname::LevelNameProgressCapRoom, StoryBeat::SentUpTheWatchtower, false},
        {levelname::LevelNameProgressCapRoom, StoryBeat::HiveQueenFightStarted, false},
        {levelname::LevelNameArea1B, StoryBeat::NewGame, true},
        // The halls of foes wait for the player's first gun; the hive's caves for the story's way past them.
        {levelname::LevelNameFoeGallery, StoryBeat::SmokeBlocksTheTunnel, false},
        {levelname::LevelNameFoeGallery, StoryBeat::WickGaveHisGift, true},
        {levelname::LevelNameHiveDeep, StoryBeat::WickGaveHisGift, false},
        {levelname::LevelNameHiveDeep, StoryBeat::WickSentYouOn, true},
        {levelname::LevelNameSpawnYard, StoryBeat::NewGame, false},
        {levelname::LevelNameSpawnYard, StoryBeat::WickGaveHisGift, true},
        // A door may name its room without the file suffix, as the loader takes it: it is the same room.
        {"turret_yard", StoryBeat::NewGame, false},
        {"turret_yard", StoryBeat::FirstGateOpened, true},
        {"launch_pad", StoryBeat::SentUpTheWatchtower, false},
        // A name no row of the table holds is no room of the world: the story shuts nothing there (its
        // load fails as a missing level's does).
        {"nowhere.tmx", StoryBeat::NewGame, true},
    };
    for (const Case& c : cases) {
        level_.Objects = {std::make_shared<LevelDoor>(0, c.target, fw::Vector2(0.0f, 0.0f), fw::Vector2(64.0f, 64.0f))};
        story::SetStoryProgressForTests(Progress(), c.progress);
        LevelSetup::Run(Room("mossy_steps.tmx"));
        const auto door = std::dynamic_pointer_cast<LevelDoor>(level_.Objects[0]);
        EXPECT_EQ(!door->Shut(), c.open) << c.target << " at " << c.progress;
        // A set-up or a frame step that makes the door usable opens no shut room.
        door->Enabled = true;
        EXPECT_EQ(!door->Shut(), c.open) << c.target << " at " << c.progress << ", made usable";
        EXPECT_EQ(door->DrawnRow(), c.open ? LevelDoor::RowIdle : LevelDoor::RowShut) << c.target;
    }
    // The level file's own unusable door stays shut in an open room.
    level_.Objects = {std::make_shared<LevelDoor>(0, "start.tmx", fw::Vector2(0.0f, 0.0f), fw::Vector2(64.0f, 64.0f))};
    std::dynamic_pointer_cast<LevelDoor>(level_.Objects[0])->Enabled = false;
    EXPECT_TRUE(std::dynamic_pointer_cast<LevelDoor>(level_.Objects[0])->Shut());
}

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
        story::SetStoryProgressForTests(Progress(), c.story);
        LevelSetup::Run(Room(c.room));
        EXPECT_EQ(CountOf<TalkingNpc>(level_), c.characters) << c.room << " at " << c.story;
    }
}

TEST_F(LevelSetupTest, TheDeveloperConfigurationSkipsTheFirstTwoChains) {
    MainGame::DevelopmentFlag = false;
    story::SetStoryProgressForTests(Progress(), StoryBeat::InFlight);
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
