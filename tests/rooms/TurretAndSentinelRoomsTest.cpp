// Past the first gate: the turret yard (the keeper's warning and his turret) and the sentinel's gate (the
// sentinel's walk, his talk and the door down the shaft).
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "RoomTestSupport.h"
#include "dialogue/CastLooks.h"
#include "dialogue/DialogueBoxAlt.h"
#include "dialogue/DialogueScripts.h"
#include "enemies/bosses/GateBossB.h"
#include "enemies/shooters/HoppingGunner.h"
#include "names/LevelNames.h"
#include "names/StoryBeat.h"
#include "names/TextNames.h"
#include "objects/features/ProjectileTurret.h"
#include "objects/features/SimpleNpc.h"
#include "objects/features/TalkingNpc.h"
#include "objects/structures/LevelDoor.h"
#include "objects/structures/SlidingDoor.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "progress/StorySteps.h"
#include "rooms/LevelSetup.h"

namespace game::roomtest {
namespace {

TEST_F(BossRoomSetupTest, SecondGateBossRoomByProgress) {
    struct Case {
        int progress;
        int expected;
        bool boss;
        int props;    // of the three: two in the cleared boxes, one outside
        int simple;   // simple characters left
        int talking;  // talking characters left: the level file keeps them to their stretch, not the set-up
    };
    const Case cases[] = {{StoryBeat::TurretYardPassed, StoryBeat::AtTheSentinelGate, true, 3, 1, 2},
                          {StoryBeat::FirstGateOpened, StoryBeat::AtTheSentinelGate, true, 3, 1, 2},
                          {StoryBeat::SentinelTalkStarted, StoryBeat::SentinelWalkedAway, false, 3, 1, 2},
                          {StoryBeat::ReactorPowered, StoryBeat::ReactorPowered, false, 1, 0, 2},
                          {StoryBeat::AfterTheReactorTalk, StoryBeat::AfterTheReactorTalk, false, 1, 0, 2},
                          {StoryBeat::AmbushFoesStanding, StoryBeat::AmbushFoesStanding, false, 3, 1, 2}};
    for (const Case& c : cases) {
        level_.Objects = {Talker(cast::LookOldBrann), Talker(cast::LookTally),
                          std::make_shared<SimpleNpc>(fw::Vector2(0.0f, 0.0f)), Signpost()};
        level_.Scenery = {Prop("a", {880.0f, 280.0f}), Prop("b", {1130.0f, 302.0f}), Prop("c", {905.0f, 280.0f})};
        level_.Foes.clear();
        DialogueScripts::LastScriptId = 0;
        story::SetStoryProgressForTests(Progress(), c.progress);
        LevelSetup::Run(Room(levelname::LevelNameGateBossBRoom));
        EXPECT_EQ(Progress().StoryProgress, c.expected) << c.progress;
        EXPECT_EQ(FoesOf<GateBossB>(level_).size(), c.boss ? 1u : 0u) << c.progress;
        EXPECT_EQ(static_cast<int>(level_.Scenery.size()), c.props) << c.progress;
        EXPECT_EQ(CountOf<SimpleNpc>(level_) - SignpostsOf(level_), c.simple) << c.progress;
        EXPECT_EQ(SignpostsOf(level_), 1) << c.progress << ": the signpost stays when the characters go";
        EXPECT_EQ(CountOf<TalkingNpc>(level_), c.talking) << c.progress;
        if (c.boss) {
            EXPECT_EQ(DialogueScripts::LastScriptId, 666);
            EXPECT_EQ(DialogueScripts::LastPosition, fw::Vector2(564.0f, 400.0f));
        }
    }
}

TEST_F(BossRoomSetupTest, TheTurretFightsOnlyTheFirstTime) {
    level_.Foes = {std::make_shared<HoppingGunner>(fw::Vector2(0.0f, 0.0f))};
    story::SetStoryProgressForTests(Progress(), StoryBeat::FirstGateOpened);
    LevelSetup::Run(Room(levelname::LevelNameTurretRoom));
    auto turrets = AllOf<ProjectileTurret>(level_);
    ASSERT_EQ(turrets.size(), 1u);
    EXPECT_EQ(turrets[0]->Enabled, 1);
    EXPECT_EQ(turrets[0]->Position, fw::Vector2(3000.0f, 512.0f));
    EXPECT_EQ(Progress().StoryProgress, StoryBeat::TurretKeeperWarning);
    EXPECT_TRUE(MainGame::PlayerInstance->ControlsLocked);
    EXPECT_EQ(DialogueScripts::LastScriptId, 670);
    EXPECT_EQ(level_.Foes.size(), 1u);

    // Continued during the keeper's warning (a slot saved at 32), the room plays it again: with the
    // warning passed, the room's level script would hold the player at its far end for good.
    level_.Objects.clear();
    DialogueScripts::LastScriptId = 0;
    LevelSetup::Run(Room(levelname::LevelNameTurretRoom));
    turrets = AllOf<ProjectileTurret>(level_);
    ASSERT_EQ(turrets.size(), 1u);
    EXPECT_EQ(turrets[0]->Enabled, 1);
    EXPECT_EQ(Progress().StoryProgress, StoryBeat::TurretKeeperWarning);
    EXPECT_EQ(DialogueScripts::LastScriptId, 670);
    EXPECT_EQ(level_.Foes.size(), 1u);

    level_.Objects.clear();
    story::SetStoryProgressForTests(Progress(), StoryBeat::TurretKeeperWarned);
    LevelSetup::Run(Room(levelname::LevelNameTurretRoom));  // past the warning the fight is over
    turrets = AllOf<ProjectileTurret>(level_);
    ASSERT_EQ(turrets.size(), 1u);
    EXPECT_EQ(turrets[0]->Enabled, 0);
    EXPECT_TRUE(level_.Foes.empty());
}

// A story step made in a room opens its doors into the rooms of the next step at once (the sentinel
// gate's talk opens the way down the shaft through the door beside him), and a step back shuts them:
// a door asks the story's rooms at every use.
TEST_F(RoomScriptTest, AStoryStepInTheRoomFitsItsDoorsAtOnce) {
    In(levelname::LevelNameGateBossBRoom, StoryBeat::SentinelWalkedAway);
    auto& shaft =
        Add<LevelDoor>(137, levelname::LevelNameEncounterRoom, fw::Vector2(0.0f, 0.0f), fw::Vector2(64.0f, 64.0f));
    auto& other = Add<LevelDoor>(1, "machine_room.tmx", fw::Vector2(640.0f, 0.0f), fw::Vector2(64.0f, 64.0f));
    EXPECT_TRUE(shaft.Shut());
    story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, StoryBeat::SentinelTalkStarted);
    EXPECT_FALSE(shaft.Shut());
    EXPECT_FALSE(other.Shut());
    story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, StoryBeat::AtTheSentinelGate);
    EXPECT_TRUE(shaft.Shut());
    EXPECT_FALSE(other.Shut());
}

TEST_F(RoomScriptTest, TurretRoomHoldsThePlayerBackUntilItsTalk) {
    In(levelname::LevelNameTurretRoom, StoryBeat::TurretKeeperWarning);
    P().Position = fw::Vector2(4000.0f, 300.0f);
    Frame();  // no foes, no line: the player is put back from the far end
    EXPECT_FALSE(MainGame::CameraZoneSettings.Active);
    EXPECT_EQ(P().Position.X, 32.0f * 64.0f - 300.0f);

    AddFoe(fw::Vector2(0.0f, 0.0f));
    MainGame::DialogueBoxAltInstance->AddLine("Speaker: ", std::string("Speaker: ") + text::TextTurretWarning + "!",
                                              fw::Vector2(0.0f, 0.0f));
    P().Position = fw::Vector2(3700.0f, 300.0f);
    Frame();
    EXPECT_EQ(MainGame::CameraZoneSettings.Position, fw::Vector2(3200.0f, 360.0f));
    EXPECT_EQ(P().Velocity.X, -3.0f);
    EXPECT_EQ(P().Facing, -1);
    EXPECT_EQ(P().Position.X, 3700.0f);

    story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, StoryBeat::TurretKeeperWarned);
    P().Position = fw::Vector2(3200.0f, 300.0f);
    Frame();
    EXPECT_EQ(DialogueScripts::RunCount, 0);
    P().Position.X = 3199.0f;
    Frame();
    EXPECT_EQ(DialogueScripts::LastScriptId, 671);
    EXPECT_EQ(DialogueScripts::LastPosition, fw::Vector2(3195.0f, 512.0f));
    EXPECT_TRUE(P().ControlsLocked);
    EXPECT_EQ(P().Velocity, fw::Vector2(0.0f, 0.0f));
    EXPECT_EQ(Story(), StoryBeat::SentDownTheShaft);
}

TEST_F(RoomScriptTest, GateBossBRoomOpensItsDoorWhileTheBossIsFarFromTheEdge) {
    In(levelname::LevelNameGateBossBRoom, StoryBeat::AtTheSentinelGate);
    auto& door = Add<SlidingDoor>(fw::Vector2(0.0f, 0.0f));
    door.Size.Y = 192.0f;
    AddFoe(fw::Vector2(32.0f * 64.0f - 350.0f, 100.0f));  // at the limit: stays shut
    Frame();
    EXPECT_EQ(MainGame::CameraZoneSettings.Position, fw::Vector2(32.0f * 64.0f - 62.0f, 100.0f));
    EXPECT_EQ(door.Size.Y, 192.0f);
    MainGame::CurrentLevel->Foes[0]->Position.X -= 1.0f;
    Frame();
    EXPECT_EQ(door.Size.Y, 0.0f);

    story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, StoryBeat::SentinelWalkedAway);
    P().Position = fw::Vector2(690.0f, 300.0f);
    P().Facing = -1;
    Frame();
    EXPECT_EQ(DialogueScripts::LastScriptId, 667);
    EXPECT_EQ(DialogueScripts::LastPosition, fw::Vector2(754.0f, 448.0f));
    EXPECT_EQ(P().Facing, 1);
    EXPECT_TRUE(P().ControlsLocked);
    EXPECT_EQ(Story(), StoryBeat::SentinelTalkStarted);
}

}  // namespace
}  // namespace game::roomtest
