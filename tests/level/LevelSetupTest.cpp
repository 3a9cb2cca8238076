/*
 * Covers the setup applied to a level when it is entered: it adjusts saved progress, removes or
 * rewires characters, sets gates and unlocks warps according to the room's name and the story.
 * Each test fills the fixture's single level with objects, sets the progress, names the room and
 * calls LevelSetup::Run. The results are read from the level, from objects the test still holds
 * and from the global player, menu and HUD. Since Run changes the level and the progress in place,
 * tests that loop over cases restore whatever they depend on before each run.
 */
#include "level/LevelSetup.h"

#include <gtest/gtest.h>

#include "level/Level.h"
#include "level/LevelTestSupport.h"
#include "objects/features/ScriptedNpc.h"
#include "objects/features/ShootableNpc.h"
#include "objects/features/SimpleNpc.h"
#include "objects/features/TalkingNpc.h"
#include "objects/structures/CameraZone.h"
#include "objects/structures/LevelExitZone.h"
#include "objects/structures/ProximityGate.h"
#include "player/Player.h"
#include "shell/LevelNames.h"
#include "shell/ProgressRecord.h"
#include "ui/Hud.h"
#include "ui/WarpMenu.h"

namespace game {
namespace {

using namespace levelname;

// Builds a character with exactly one script in its list. Look and script id are what the room
// rules tell characters apart by.
std::shared_ptr<TalkingNpc> Talker(int look, float y = 100.0f, int script = 1) {
    auto n = std::make_shared<TalkingNpc>();
    n->Look = look;
    n->Position = fw::Vector2(100.0f, y);
    n->ScriptCount = 1;
    n->ScriptIds[0] = script;
    return n;
}

// The cast also succeeds for types derived from T, so those are counted as well.
template <class T>
int CountOf(const Level& level) {
    int n = 0;
    for (const auto& o : level.Objects) n += std::dynamic_pointer_cast<T>(o) ? 1 : 0;
    return n;
}

class LevelSetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainGame::ProgressRecordInstance = std::make_shared<ProgressRecord>();
        MainGame::PlayerInstance = std::make_shared<Player>();
        MainGame::WarpMenuInstance = std::make_shared<WarpMenu>();
        MainGame::HudInstance = std::make_shared<Hud>();
    }
    void TearDown() override {
        MainGame::PlayerInstance.reset();
        MainGame::WarpMenuInstance.reset();
        MainGame::HudInstance.reset();
    }
    // Renames the one shared level and keeps its objects, so consecutive runs in a test see what
    // the earlier ones left.
    Level& Room(const std::string& name) {
        level_.Name = name;
        return level_;
    }
    ProgressRecord& Progress() { return *MainGame::ProgressRecordInstance; }

    test::SharedStateGuard state_;
    test::LogCapture log_;
    Level level_;
};

TEST_F(LevelSetupTest, StoryValuesAreCappedRaisedOrLeftByRoomAndProgress) {
    struct Case {
        const char* room;
        int progress;
        int expected;
    };
    // The rows take both sides of each rule. The cap room lowers 40 to 9 but leaves 8. The 21 room
    // raises 3 to 21 but leaves 30. The lives room raises 2 to 6 and also sets the 21 lives
    // checked after the loop.
    const Case cases[] = {
        {LevelNameProgressCapRoom, 40, 9}, {LevelNameProgressCapRoom, 8, 8}, {LevelNameProgress21Room, 3, 21},
        {LevelNameProgress21Room, 30, 30}, {LevelNameProgress64Room, 64, 64}, {LevelNameProgress64Room, 50, 64},
        {LevelNameLivesRoom, 2, 6},        {"mossy_steps.tmx", 40, 40},
    };
    for (const Case& c : cases) {
        Progress().StoryProgress = c.progress;
        LevelSetup::Run(Room(c.room));
        EXPECT_EQ(Progress().StoryProgress, c.expected) << c.room << " at " << c.progress;
    }
    EXPECT_EQ(MainGame::PlayerInstance->Lives, 21);
}

TEST_F(LevelSetupTest, TheDeveloperConfigurationSkipsTheFirstTwoChains) {
    // False selects the developer configuration, the reverse of what the name suggests. The cap
    // room would otherwise turn 40 into 9.
    MainGame::DevelopmentFlag = false;
    Progress().StoryProgress = 40;
    LevelSetup::Run(Room(LevelNameProgressCapRoom));
    EXPECT_EQ(Progress().StoryProgress, 40);
    LevelSetup::Run(Room(LevelNameLivesRoom));  // later chains still run
    EXPECT_EQ(MainGame::PlayerInstance->Lives, 21);
}

TEST_F(LevelSetupTest, FlightRoomRemovesItsCharacterOnlyAfterTwelve) {
    for (int progress : {12, 13}) {
        // The same level serves both passes, so the character from the first must go or the count
        // at 13 would include it.
        level_.Objects.clear();
        auto npc = std::make_shared<SimpleNpc>(fw::Vector2(0.0f, 0.0f));
        npc->AutoScriptId = 220;
        level_.Objects.push_back(npc);
        Progress().StoryProgress = progress;
        LevelSetup::Run(Room(LevelNameFlightRoom));
        EXPECT_EQ(CountOf<SimpleNpc>(level_), progress == 12 ? 1 : 0) << progress;
    }
}

TEST_F(LevelSetupTest, Progress64RoomClearsItsCastAndCameraZonesOnlyPastSixtyFour) {
    // 64 itself still keeps the whole cast, so the rule is strictly greater than. At 65 two of the
    // three characters and the camera zone go.
    for (int progress : {64, 65}) {
        level_.Objects = {Talker(20), Talker(13), Talker(7), std::make_shared<CameraZone>(fw::Vector2(0.0f, 0.0f))};
        Progress().StoryProgress = progress;
        LevelSetup::Run(Room(LevelNameProgress64Room));
        EXPECT_EQ(CountOf<TalkingNpc>(level_), progress == 64 ? 3 : 1);
        EXPECT_EQ(CountOf<CameraZone>(level_), progress == 64 ? 1 : 0);
    }
}

TEST_F(LevelSetupTest, DetourRoomByProgress) {
    struct Case {
        int progress;
        int look13, look15;  // characters left
        bool gatesOpen;
    };
    // The two characters of a look stay or go together. Neighbouring values 30 and 31 differ both
    // in the cast and in the gates, which are closed at 30 and open at 31. The exit's target and
    // the shootable character follow a separate limit, 13.
    const Case cases[] = {{5, 0, 2, false}, {10, 0, 0, false}, {30, 2, 0, false}, {57, 2, 2, true}, {31, 0, 0, true}};
    for (const Case& c : cases) {
        auto gate = std::make_shared<ProximityGate>(fw::Vector2(0.0f, 0.0f));
        auto far = std::make_shared<LevelExitZone>(1, "x.tmx", fw::Vector2(900.0f, 0.0f));
        // The list is rebuilt for each case because the setup removes objects from it. The local
        // pointers keep the gate and the exit readable after the run.
        level_.Objects = {Talker(13), Talker(13), Talker(15), Talker(15), gate, far,
                          std::make_shared<ShootableNpc>(fw::Vector2(0.0f, 0.0f))};
        Progress().StoryProgress = c.progress;
        LevelSetup::Run(Room(LevelNameDetourRoom));
        int l13 = 0, l15 = 0;
        for (const auto& o : level_.Objects)
            if (auto t = std::dynamic_pointer_cast<TalkingNpc>(o)) (t->Look == 13 ? l13 : l15) += 1;
        EXPECT_EQ(l13, c.look13) << c.progress;
        EXPECT_EQ(l15, c.look15) << c.progress;
        EXPECT_EQ(!gate->Closed, c.gatesOpen) << c.progress;
        EXPECT_EQ(far->TargetLevel, c.progress > 13 ? std::string(LevelNameDetourTarget) : "x.tmx");
        EXPECT_EQ(CountOf<ShootableNpc>(level_), c.progress > 13 ? 0 : 1);
    }
}

TEST_F(LevelSetupTest, AWarpIsUnlockedOnceWithOneNotification) {
    LevelSetup::Run(Room(LevelNameWarpRoom3));
    // The second run repeats the room entry: the warp stays unlocked, but no second notification
    // may be added.
    LevelSetup::Run(Room(LevelNameWarpRoom3));
    EXPECT_TRUE(MainGame::WarpMenuInstance->Unlocked[2]);
    EXPECT_EQ(MainGame::HudInstance->Notifications.size(), 1u);
}

TEST_F(LevelSetupTest, CharacterScriptsFollowTheirFlags) {
    // Only the first character lists script 890, so the turret room at 40 starts that script on it
    // and leaves the other at 0.
    level_.Objects = {Talker(1, 100.0f, 890), Talker(2, 100.0f, 5)};
    Progress().StoryProgress = 40;
    LevelSetup::Run(Room(LevelNameTurretRoom));
    auto first = std::dynamic_pointer_cast<TalkingNpc>(level_.Objects[0]);
    auto second = std::dynamic_pointer_cast<TalkingNpc>(level_.Objects[1]);
    EXPECT_EQ(first->AutoScriptId, 890);
    EXPECT_EQ(second->AutoScriptId, 0);
    Progress().StoryProgress = 41;
    LevelSetup::Run(Room(LevelNameTurretRoom));
    EXPECT_EQ(CountOf<TalkingNpc>(level_), 1);
    Progress().StoryFlag7 = true;
    LevelSetup::Run(Room(LevelNameScript655Room));
    // The held pointer refers to the character that survived the turret room at 41. The 655 room
    // leaves it alone, while the 660 room gives it script 660 although its list holds only 5.
    EXPECT_EQ(second->AutoScriptId, 0);
    LevelSetup::Run(Room(LevelNameScript660Room));
    EXPECT_EQ(second->AutoScriptId, 660);
    EXPECT_EQ(second->AutoScriptRadius, 128);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Reuses the whole fixture, shared state and helpers included, and only groups the boss room tests
// under their own name.
class BossRoomSetupTest : public LevelSetupTest {};

TEST_F(BossRoomSetupTest, GatesCloseBeforeTheFightAndOpenAfterIt) {
    struct Case {
        const char* room;
        int progress;
        int expectedProgress;
        bool closed;
    };
    // Where the fight is still to come, the gates close and the progress drops by two, as from 23
    // to 21. One step further, at 24, the same room leaves the progress alone and the gates open.
    const Case cases[] = {
        {LevelNameGateBossRoom, 48, 46, true},    {LevelNameGateBossRoomAlt, 49, 49, false},
        {LevelNameGateRoom, 23, 21, true},        {LevelNameGateRoom, 24, 24, false},
        {LevelNameBoss101Room, 62, 60, true},     {LevelNameBoss87RoomAlt, 29, 29, false},
        {LevelNameWaveRoom, 18, 16, true},        {"mossy_steps.tmx", 18, 18, false},
    };
    for (const Case& c : cases) {
        auto left = std::make_shared<ProximityGate>(fw::Vector2(500.0f, 200.0f));
        auto right = std::make_shared<ProximityGate>(fw::Vector2(1500.0f, 400.0f));
        // Both gates start open, so a closed one can only be the setup's doing.
        left->Closed = right->Closed = false;
        level_.Objects = {left, right};
        Progress().StoryProgress = c.progress;
        MainGame::PlayerInstance->Health = 9;
        LevelSetup::Run(Room(c.room));
        EXPECT_EQ(Progress().StoryProgress, c.expectedProgress) << c.room << " at " << c.progress;
        EXPECT_EQ(left->Closed, c.closed) << c.room;
        EXPECT_EQ(right->Closed, c.closed) << c.room;
        // The wave room is left out because it does not choose sides by horizontal position; the
        // next test covers its rule.
        if (c.closed && std::string(c.room) != LevelNameWaveRoom) {
            EXPECT_EQ(left->Side, -1);
            EXPECT_EQ(right->Side, 1);
        }
    }
    EXPECT_EQ(Progress().HealthAtLevelStart, 9);
}

TEST_F(BossRoomSetupTest, WaveRoomSlidesByHeightAndBoss93KeepsItsFarGate) {
    auto high = std::make_shared<ProximityGate>(fw::Vector2(500.0f, 200.0f));
    auto low = std::make_shared<ProximityGate>(fw::Vector2(500.0f, 400.0f));
    level_.Objects = {high, low};
    LevelSetup::Run(Room(LevelNameWaveRoom));
    // Both gates share x = 500 and differ only in height, so the bar lengths 192 and 128 must come
    // from y. Both slide to the same side.
    EXPECT_EQ(high->BarHeight, 192);
    EXPECT_EQ(low->BarHeight, 128);
    EXPECT_EQ(high->Side, -1);
    EXPECT_EQ(low->Side, -1);

    auto near = std::make_shared<ProximityGate>(fw::Vector2(1000.0f, 200.0f));
    auto far = std::make_shared<ProximityGate>(fw::Vector2(1300.0f, 200.0f));
    // The gates differ only in x, 1000 against 1300. Opening both first shows that the room closes
    // the near one and passes over the far one.
    near->Closed = far->Closed = false;
    level_.Objects = {near, far};
    Progress().StoryProgress = 0;
    LevelSetup::Run(Room(LevelNameBoss93Room));
    EXPECT_TRUE(near->Closed);
    EXPECT_FALSE(far->Closed);
    EXPECT_EQ(Progress().StoryProgress, 53);
}

TEST_F(BossRoomSetupTest, ADeveloperRunStartsTheFightWhateverTheSavedProgress) {
    MainGame::DevelopmentFlag = false;
    // In an ordinary run this room already counts the fight as over at 24, so 70 would leave no
    // fight to start.
    Progress().StoryProgress = 70;
    LevelSetup::Run(Room(LevelNameGateRoom));
    EXPECT_EQ(Progress().StoryProgress, 21);  // developer progress 22, then the fight marks 21
}

}  // namespace
}  // namespace game
