// The way to the core and the last fight: the archive, the citadel's split and the ride's end, the core's
// arena and the final fight's.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "RoomTestSupport.h"
#include "dialogue/TimedTableSpawner.h"
#include "enemies/bosses/CoreBoss.h"
#include "enemies/bosses/FinalFortress.h"
#include "names/LevelNames.h"
#include "names/StoryBeat.h"
#include "objects/features/ArenaBackdrop.h"
#include "objects/features/SlidingMechanism.h"
#include "objects/features/SplittingObject.h"
#include "objects/features/TalkingNpc.h"
#include "objects/structures/CameraZone.h"
#include "objects/structures/PillarPlatform.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "progress/StoryRooms.h"
#include "progress/StorySteps.h"
#include "rooms/LevelSetup.h"
#include "shared/Camera.h"

namespace game::roomtest {
namespace {

// Past the archive's beat its camera zones are gone; its characters are its level file's to keep to the
// beat, so the set-up leaves them.
TEST_F(LevelSetupTest, Progress64RoomClearsItsCameraZonesOnlyPastSixtyFour) {
    for (int progress : {StoryBeat::InTheArchive, StoryBeat::SentToTheCore}) {
        // The list is filled anew for both values, so the zones removed in one run cannot affect
        // the other. The talkers differ in look, and all three must stay either way.
        level_.Objects = {Talker(20), Talker(2), Talker(7), std::make_shared<CameraZone>(fw::Vector2(0.0f, 0.0f))};
        story::SetStoryProgressForTests(Progress(), progress);
        LevelSetup::Run(Room(levelname::LevelNameProgress64Room));
        EXPECT_EQ(CountOf<TalkingNpc>(level_), 3);
        EXPECT_EQ(CountOf<CameraZone>(level_), progress == StoryBeat::InTheArchive ? 1 : 0);
    }
}

// The first room gets its platform on a plain load. In the second it depends on the entry: 9
// brings the platform with the player on it and locked, and 4 brings nothing.
TEST_F(BossRoomSetupTest, SplitterRoomsPlaceTheirPlatforms) {
    LevelSetup::Run(Room(levelname::LevelNameSplitterRoom));
    auto platforms = AllOf<SplittingObject>(level_);
    ASSERT_EQ(platforms.size(), 1u);
    EXPECT_EQ(platforms[0]->Position, fw::Vector2(576.0f, 448.0f));
    EXPECT_FALSE(platforms[0]->Exhaust);

    for (int entry : {9, 4}) {
        // Entry 9 runs first and leaves a platform, a moved player and a lock behind; all are
        // undone before entry 4 is tried.
        level_.Objects.clear();
        MainGame::PlayerInstance->Position = fw::Vector2(0.0f, 0.0f);
        MainGame::PlayerInstance->ControlsLocked = false;
        LevelSetup::Run(Room(levelname::LevelNameSplitterRoomB), entry);
        platforms = AllOf<SplittingObject>(level_);
        ASSERT_EQ(platforms.size(), entry == 9 ? 1u : 0u);
        if (entry != 9) continue;
        EXPECT_EQ(platforms[0]->Position, fw::Vector2(64.0f, 448.0f));
        EXPECT_EQ(platforms[0]->Target.X, 768.0f);
        // He stands 32 to the right of the platform's position and 60 above it.
        EXPECT_EQ(MainGame::PlayerInstance->Position, fw::Vector2(96.0f, 388.0f));
        EXPECT_TRUE(MainGame::PlayerInstance->ControlsLocked);
    }
    // The last entry tried was 4, which must leave the player where the loop had put him.
    EXPECT_EQ(MainGame::PlayerInstance->Position, fw::Vector2(0.0f, 0.0f));
}

TEST_F(RoomScriptTest, TheEdgesOfTheSplitterRoomsKillAnUnlockedPlayer) {
    struct Case {
        const char* level;
        float x;
        bool locked;
        bool dies;
    };
    // The limits differ by room. At 1280 the first room kills but the boss room does not, which
    // kills from beyond 1280; the second room kills below 192. The boss room has a left edge as
    // well, and -65 lies past it. The row at 1300 shows that a locked player is spared even beyond
    // the edge.
    const Case cases[] = {
        {levelname::LevelNameSplitterRoom, 1280.0f, false, true},
        {levelname::LevelNameSplitterRoom, 1279.0f, false, false},
        {levelname::LevelNameSplitterRoom, 1300.0f, true, false},
        {levelname::LevelNameSplitterRoomB, 191.0f, false, true},
        {levelname::LevelNameSplitterRoomB, 192.0f, false, false},
        {levelname::LevelNameCoreBossRoom, -65.0f, false, true},
        {levelname::LevelNameCoreBossRoom, 1281.0f, false, true},
        {levelname::LevelNameCoreBossRoom, 1280.0f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " x=" + std::to_string(c.x));
        // A death timer started in one case would otherwise still run in the next and pass for a
        // new death.
        MainGame::PlayerInstance = std::make_shared<Player>();
        In(c.level, StoryBeat::NewGame);
        AddFoe(fw::Vector2(0.0f, 0.0f));  // keeps the boss room's way out shut
        P().Position = fw::Vector2(c.x, 100.0f);
        P().ControlsLocked = c.locked;
        Frame();
        EXPECT_EQ(P().DeathTimer > 0.0f, c.dies);
    }
}

TEST_F(BossRoomSetupTest, CoreBossAndFinalBossArenasAreBuiltOnEveryEntry) {
    Player& player = *MainGame::PlayerInstance;
    // The first arena moves the player from where he is, lifting him by 32 from 500 to 468. The
    // second puts him at a fixed place, whatever his position was.
    player.Position = fw::Vector2(300.0f, 500.0f);
    // An odd amount of health, so that the value noted for the level's start is plainly taken from
    // the player.
    player.Health = 12;
    LevelSetup::Run(Room(levelname::LevelNameCoreBossRoom));
    EXPECT_EQ(player.Position, fw::Vector2(300.0f, 468.0f));
    EXPECT_TRUE(player.ControlsLocked);
    EXPECT_EQ(player.ActivityTimer, 250);
    EXPECT_EQ(Progress().HealthAtLevelStart, 12);
    EXPECT_EQ(CountOf<ArenaBackdrop>(level_), 1);
    const auto platforms = AllOf<SplittingObject>(level_);
    ASSERT_EQ(platforms.size(), 5u);
    // The stops are compared in the order in which the platforms stand in the object list, so a
    // change in the order of building fails here too.
    const float stops[] = {800.0f, 640.0f, 640.0f, 960.0f, 960.0f};
    for (size_t i = 0; i < platforms.size(); ++i) EXPECT_EQ(platforms[i]->Target.X, stops[i]) << i;
    ASSERT_EQ(FoesOf<CoreBoss>(level_).size(), 1u);
    EXPECT_EQ(level_.Foes[0]->Position, fw::Vector2(192.0f, -1280.0f));

    // Without this the first arena's boss would still be the first foe, whose position is read at
    // the end.
    level_.Objects.clear();
    level_.Foes.clear();
    story::SetStoryProgressForTests(Progress(), StoryBeat::SentBackToTheWorkshop);
    LevelSetup::Run(Room(levelname::LevelNameFinalBossRoomAlt));
    EXPECT_EQ(Progress().StoryProgress, StoryBeat::SentBackToTheWorkshop);  // no developer progress in this room
    EXPECT_EQ(player.Position, fw::Vector2(608.0f, 64.0f));
    EXPECT_EQ(player.ActivityTimer, 400);
    const auto pillars = AllOf<PillarPlatform>(level_);
    ASSERT_EQ(pillars.size(), 9u);
    for (size_t i = 0; i < pillars.size(); ++i) {
        // Columns count from 1 and the index from 0, each pillar 128 further right: the first
        // stands at 64 and the ninth, column 9, at 64 + 128 * 8 = 1088.
        EXPECT_EQ(pillars[i]->Column, static_cast<int>(i) + 1);
        EXPECT_EQ(pillars[i]->Position, fw::Vector2(64.0f + 128.0f * static_cast<float>(i), 896.0f));
    }
    EXPECT_EQ(CountOf<TimedTableSpawner>(level_), 1);
    EXPECT_EQ(CountOf<SlidingMechanism>(level_), 2);
    ASSERT_EQ(FoesOf<FinalFortress>(level_).size(), 1u);
    EXPECT_EQ(level_.Foes[0]->Position, fw::Vector2(640.0f, -1280.0f));
}

TEST_F(RoomScriptTest, LeavingTheCoreBossRoomRequestsTheNextRoomOnce) {
    In(levelname::LevelNameCoreBossRoom, StoryBeat::NewGame);
    // No foe is added here, unlike in the test of the edges, so the way out is open from the first
    // frame.
    P().Position = fw::Vector2(700.0f, 300.0f);
    P().ControlsLocked = true;
    Frame();
    EXPECT_TRUE(MainGame::SwitchPending);
    EXPECT_EQ(MainGame::NextLevelName, levelname::LevelNameSplitterRoomB);
    // Entry 9 is the one on which the next room's set-up places its platform and the player on it;
    // another number would bring him in without it.
    EXPECT_EQ(MainGame::NextEntryId, 9);
    EXPECT_EQ(P().Position.X, MainGame::CameraInstance->Position.X + 660.0f);
    // A name no script would choose: a second request would write over it.
    MainGame::NextLevelName = "other.tmx";
    Frame();  // a change is already pending
    EXPECT_EQ(MainGame::NextLevelName, "other.tmx");
}

}  // namespace
}  // namespace game::roomtest
