// Down the shaft to the hive queen: the shaft's head and foot with their moving floors, the queen's
// encounter on its sinking floor, and the ambush hall past it.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "RoomTestSupport.h"
#include "dialogue/DialogueScripts.h"
#include "enemies/shooters/HoppingGunner.h"
#include "names/LevelNames.h"
#include "names/StoryBeat.h"
#include "objects/features/BossEncounter.h"
#include "objects/features/TalkingNpc.h"
#include "objects/features/WanderingNpc.h"
#include "objects/structures/BackdropFloor.h"
#include "objects/structures/ChannelSwitch.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "progress/StoryRooms.h"
#include "progress/StorySteps.h"
#include "rooms/LevelSetup.h"

namespace game::roomtest {
namespace {

// Every case enters with the switch on and the player at (1, 2), so a change to either one shows.
// Among the descent and ascent rows entry 90 gives a moving floor and entry 3 leaves it at the
// origin with no motion; the encounter room's floor moves for entry 1.
TEST_F(BossRoomSetupTest, TravellingRoomsLayTheirBackdropFloorByTheEntry) {
    struct Case {
        const char* room;
        int nextEntry;
        fw::Vector2 floorAt;
        fw::Vector2 motion;
    };
    const Case cases[] = {
        {levelname::LevelNameEncounterRoom, 1, {0.0f, -500.0f}, {1.0f, 1.0f}},
        {levelname::LevelNameDescentRoom, 90, {0.0f, -450.0f}, {1.0f, 1.0f}},
        {levelname::LevelNameDescentRoomAlt, 3, {0.0f, 0.0f}, {0.0f, 0.0f}},
        {levelname::LevelNameAscentRoom, 90, {0.0f, 400.0f}, {1.0f, -1.0f}},
        {levelname::LevelNameAscentRoomAlt, 3, {0.0f, 0.0f}, {0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        auto channel = std::make_shared<ChannelSwitch>(fw::Vector2(0.0f, 0.0f));
        channel->On = true;
        level_.Objects = {channel};
        MainGame::NextEntryId = c.nextEntry;
        MainGame::PlayerInstance->Position = fw::Vector2(1.0f, 2.0f);
        MainGame::PlayerInstance->ControlsLocked = false;
        LevelSetup::Run(Room(c.room));
        const auto floors = AllOf<BackdropFloor>(level_);
        ASSERT_EQ(floors.size(), 1u) << c.room;
        EXPECT_EQ(floors[0]->Position, c.floorAt) << c.room;
        EXPECT_EQ(floors[0]->Parameter, c.motion) << c.room;
        const std::string room = c.room;
        if (room == levelname::LevelNameEncounterRoom) {
            ASSERT_EQ(CountOf<BossEncounter>(level_), 1);
            EXPECT_EQ(AllOf<BossEncounter>(level_)[0]->Position, fw::Vector2(-200.0f, 0.0f));
            EXPECT_EQ(MainGame::PlayerInstance->Position, fw::Vector2(700.0f, 0.0f));
            EXPECT_TRUE(MainGame::PlayerInstance->ControlsLocked);
            EXPECT_TRUE(channel->On);
        } else {
            EXPECT_FALSE(channel->On) << room;
            // In this branch the ascent room entered at 90 is the one row that moves the player,
            // to (400, 720); the other rows must leave the (1, 2) set above.
            const bool lifted = room == levelname::LevelNameAscentRoom;
            EXPECT_EQ(MainGame::PlayerInstance->Position,
                      lifted ? fw::Vector2(400.0f, 720.0f) : fw::Vector2(1.0f, 2.0f));
        }
    }
}

// The script needs two frames with the switch on: the first gives the floor its motion and locks
// the player, the second finds the floor in motion, frees the player and turns the switch off.
TEST_F(RoomScriptTest, TheAscentRoomsSwitchSinksTheFloorAndFreesThePlayerWhenItMoves) {
    In(levelname::LevelNameAscentRoom, StoryBeat::NewGame);
    auto& floor = Add<BackdropFloor>(fw::Vector2(0.0f, 0.0f));
    auto& sw = Add<ChannelSwitch>(fw::Vector2(0.0f, 0.0f));
    P().Position = fw::Vector2(400.0f, 300.0f);
    P().WeaponShowFrames = 30;
    Frame();  // switch off: nothing moves
    EXPECT_EQ(floor.Parameter, fw::Vector2(0.0f, 0.0f));
    EXPECT_FALSE(P().ControlsLocked);

    sw.On = true;
    Frame();
    EXPECT_EQ(floor.Parameter, fw::Vector2(1.0f, 1.0f));
    EXPECT_TRUE(P().ControlsLocked);
    EXPECT_EQ(P().WeaponShowFrames, 0);
    EXPECT_TRUE(sw.On);
    Frame();  // the floor moves: the switch goes off and the player is free
    EXPECT_FALSE(P().ControlsLocked);
    EXPECT_FALSE(sw.On);

    // A floor above the room comes back to rest at the top.
    In(levelname::LevelNameAscentRoomAlt, StoryBeat::NewGame);
    auto& high = Add<BackdropFloor>(fw::Vector2(0.0f, -40.0f));
    // The floor is 40 past its stop and still has a Y motion of -2. One frame puts Y back to 0 and
    // clears both parts of the motion, X included.
    high.Parameter = fw::Vector2(1.0f, -2.0f);
    Frame();
    EXPECT_EQ(high.Position.Y, 0.0f);
    EXPECT_EQ(high.Parameter, fw::Vector2(0.0f, 0.0f));
    EXPECT_FALSE(MainGame::SwitchPending);
    // Height 720 is what asks for the encounter room at entry 0; the check before it shows that
    // the floor coming to rest asks for no switch.
    P().Position.Y = 720.0f;
    Frame();
    EXPECT_EQ(MainGame::NextLevelName, levelname::LevelNameEncounterRoom);
    EXPECT_EQ(MainGame::NextEntryId, 0);
}

// Each case holds two floors. The one at 12 has passed the stop at 0 and is put back there; the
// one at -200 has not reached it and must keep its place and its motion.
TEST_F(RoomScriptTest, FloorsThatSankBelowTheTopStopThere) {
    struct Case {
        const char* level;
        int story;
        // In the encounter room only the Y part is cleared, so (1, 3) becomes (1, 0); the descent
        // rooms clear both parts.
        fw::Vector2 motionAfter;
        // True where the script also sets the player's Y from -5 to 0; with the story at
        // HiveQueenArrived he stays at -5.
        bool playerHeld;
    };
    const Case cases[] = {
        {levelname::LevelNameDescentRoom, StoryBeat::NewGame, {0.0f, 0.0f}, true},
        {levelname::LevelNameDescentRoomAlt, StoryBeat::NewGame, {0.0f, 0.0f}, true},
        {levelname::LevelNameEncounterRoom, StoryBeat::HiveQueenFightStarted, {1.0f, 0.0f}, true},
        {levelname::LevelNameEncounterRoomAlt, StoryBeat::HiveQueenFightStarted, {1.0f, 0.0f}, true},
        {levelname::LevelNameEncounterRoom, StoryBeat::HiveQueenArrived, {1.0f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " " + std::to_string(c.story));
        In(c.level, c.story);
        auto& low = Add<BackdropFloor>(fw::Vector2(0.0f, 12.0f));
        low.Parameter = fw::Vector2(1.0f, 3.0f);
        auto& high = Add<BackdropFloor>(fw::Vector2(0.0f, -200.0f));
        high.Parameter = fw::Vector2(1.0f, 3.0f);
        P().Position.Y = -5.0f;
        Frame();
        EXPECT_EQ(low.Position.Y, 0.0f);
        EXPECT_EQ(low.Parameter, c.motionAfter);
        EXPECT_EQ(high.Position.Y, -200.0f);
        EXPECT_EQ(high.Parameter, fw::Vector2(1.0f, 3.0f));
        EXPECT_EQ(P().Position.Y, c.playerHeld ? 0.0f : -5.0f);
    }
}

// Before the ambush is sprung a look-17 character stays as he is. Once it is sprung all of them
// leave and a varying share come back as foes, so the test accepts 4 to 16 foes from 20 characters
// instead of an exact number.
TEST_F(BossRoomSetupTest, TheAmbushTurnsAboutHalfItsCharactersIntoFoes) {
    story::SetStoryProgressForTests(Progress(), StoryBeat::AtTheAmbushHall);
    level_.Objects = {Talker(17)};
    LevelSetup::Run(Room(levelname::LevelNameAmbushRoom));
    EXPECT_EQ(CountOf<TalkingNpc>(level_), 1);
    EXPECT_EQ(Progress().StoryProgress, StoryBeat::AtTheAmbushHall);

    story::SetStoryProgressForTests(Progress(), StoryBeat::AmbushSprung);
    level_.Objects.clear();
    // Even steps make a look-17 and odd steps a look-3, 20 of each. Y holds the step number, so a
    // foe's even Y tells whose place it took.
    for (int i = 0; i < 40; ++i) level_.Objects.push_back(Talker(i % 2 == 0 ? 17 : 3, static_cast<float>(i)));
    LevelSetup::Run(Room(levelname::LevelNameAmbushRoom));
    EXPECT_EQ(CountOf<TalkingNpc>(level_), 20);  // only the other characters stay
    for (const auto& n : AllOf<TalkingNpc>(level_)) EXPECT_EQ(n->Look, 3);
    const auto foes = FoesOf<HoppingGunner>(level_);
    EXPECT_EQ(foes.size(), level_.Foes.size());
    EXPECT_GT(foes.size(), 3u);
    EXPECT_LT(foes.size(), 17u);
    for (const auto& f : foes) EXPECT_EQ(static_cast<int>(f->Position.Y) % 2, 0);  // where a look-17 stood
}

// The trigger is the player's X: 1224 leaves the story alone, 1225 springs the ambush, and all the
// effects checked here must be there after that single frame.
TEST_F(RoomScriptTest, TheAmbushShowsTheWatcherAndHoldsTheCameraInTheSameFrame) {
    In(levelname::LevelNameAmbushRoom, StoryBeat::AtTheAmbushHall);
    auto& npc = Add<WanderingNpc>(fw::Vector2(0.0f, 0.0f));
    P().Position = fw::Vector2(1224.0f, 1300.0f);
    Frame();
    EXPECT_EQ(Story(), StoryBeat::AtTheAmbushHall);
    P().Position.X = 1225.0f;
    P().Velocity = fw::Vector2(4.0f, 1.0f);
    Frame();
    EXPECT_EQ(Story(), StoryBeat::AmbushSprung);
    EXPECT_TRUE(npc.Talking && npc.Appearing);
    EXPECT_EQ(npc.PanelLevel, 1.0f);
    EXPECT_EQ(P().Velocity, fw::Vector2(0.0f, 0.0f));
    EXPECT_TRUE(P().ControlsLocked);
    EXPECT_EQ(DialogueScripts::LastScriptId, 679);
    EXPECT_EQ(DialogueScripts::LastPosition, fw::Vector2(1225.0f, 1408.0f));
    EXPECT_TRUE(MainGame::CameraZoneSettings.Active);
}

}  // namespace
}  // namespace game::roomtest
