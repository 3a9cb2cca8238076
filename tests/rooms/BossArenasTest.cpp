// The arenas of the story's chained fights (each under both its names): the swarm hall, the gatehouse, the
// forge, the gate boss's, the beam guardian's and the deep guardian's. Their gates, their bosses, the talk
// that opens each fight and the furniture each arena gets on every entry.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "RoomTestSupport.h"
#include "dialogue/DialogueScripts.h"
#include "enemies/bosses/ChainedMaw.h"
#include "enemies/bosses/DeepWarden.h"
#include "enemies/bosses/ForgeWarden.h"
#include "enemies/bosses/GateBoss.h"
#include "fw/Song.h"
#include "names/LevelNames.h"
#include "names/SongNames.h"
#include "names/StoryBeat.h"
#include "names/TextNames.h"
#include "objects/features/ItemPickup.h"
#include "objects/features/ScriptedNpc.h"
#include "objects/features/TriggeredAnimProp.h"
#include "objects/structures/ArenaGate.h"
#include "objects/structures/ConveyorBlock.h"
#include "objects/structures/ProximityGate.h"
#include "objects/structures/RotatingPlatform.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "progress/StoryRooms.h"
#include "progress/StorySteps.h"
#include "rooms/LevelSetup.h"
#include "shared/Camera.h"
#include "ui/Hud.h"

namespace game::roomtest {
namespace {

// Set-up takes a fight that was left part way back to its opening step: in the gate boss's room
// GateBossTalkStarted becomes AtTheGateBoss and the gates shut. A story at the boss's defeat keeps
// its value and the gates stay open. The last row puts a mid-fight value in an ordinary room,
// where neither the story nor the gates may change, so the level name counts as well as the story.
TEST_F(BossRoomSetupTest, GatesCloseBeforeTheFightAndOpenAfterIt) {
    struct Case {
        const char* room;
        int progress;
        int expectedProgress;
        bool closed;
    };
    const Case cases[] = {
        {levelname::LevelNameGateBossRoom, StoryBeat::GateBossTalkStarted, StoryBeat::AtTheGateBoss, true},
        {levelname::LevelNameGateBossRoomAlt, StoryBeat::GateBossDefeated, StoryBeat::GateBossDefeated, false},
        {levelname::LevelNameGateRoom, StoryBeat::CrusherTalkStarted, StoryBeat::AtTheGatehouse, true},
        {levelname::LevelNameGateRoom, StoryBeat::CrusherDefeated, StoryBeat::CrusherDefeated, false},
        {levelname::LevelNameDeepWardenRoom, StoryBeat::DeepFightEnding, StoryBeat::AtTheDeepGuardian, true},
        {levelname::LevelNameForgeWardenRoomAlt, StoryBeat::ForgeGuardianDefeated, StoryBeat::ForgeGuardianDefeated,
         false},
        {levelname::LevelNameWaveRoom, StoryBeat::SwarmFightEnding, StoryBeat::AtTheSwarmHall, true},
        {"mossy_steps.tmx", StoryBeat::SwarmFightEnding, StoryBeat::SwarmFightEnding, false},
    };
    for (const Case& c : cases) {
        auto left = std::make_shared<ProximityGate>(fw::Vector2(500.0f, 200.0f));
        auto right = std::make_shared<ProximityGate>(fw::Vector2(1500.0f, 400.0f));
        // Both gates start open, so a closed one below can only be the set-up's work.
        left->Closed = right->Closed = false;
        level_.Objects = {left, right};
        story::SetStoryProgressForTests(Progress(), c.progress);
        // Given before each set-up and read back once after the loop, where HealthAtLevelStart
        // must hold the same 9.
        MainGame::PlayerInstance->Health = 9;
        LevelSetup::Run(Room(c.room));
        EXPECT_EQ(Progress().StoryProgress, c.expectedProgress) << c.room << " at " << c.progress;
        EXPECT_EQ(left->Closed, c.closed) << c.room;
        EXPECT_EQ(right->Closed, c.closed) << c.room;
        // With the gates at X 500 and 1500, the first must get Side -1 and the second 1. The wave
        // room is left out because the next test looks at its sides. The std::string makes this a
        // comparison of the names' text; two char pointers would compare addresses.
        if (c.closed && std::string(c.room) != levelname::LevelNameWaveRoom) {
            EXPECT_EQ(left->Side, -1);
            EXPECT_EQ(right->Side, 1);
        }
    }
    EXPECT_EQ(Progress().HealthAtLevelStart, 9);
}

TEST_F(BossRoomSetupTest, WaveRoomSlidesByHeightAndChainedMawKeepsItsFarGate) {
    // Both gates share X 500, so only their Y can tell them apart: the one at 200 gets a bar of
    // 192, the one at 400 a bar of 128. Their equal X also explains why both end with Side -1.
    auto high = std::make_shared<ProximityGate>(fw::Vector2(500.0f, 200.0f));
    auto low = std::make_shared<ProximityGate>(fw::Vector2(500.0f, 400.0f));
    level_.Objects = {high, low};
    story::SetStoryProgressForTests(Progress(), StoryBeat::WickSentYouOn);
    LevelSetup::Run(Room(levelname::LevelNameWaveRoom));
    EXPECT_EQ(high->BarHeight, 192);
    EXPECT_EQ(low->BarHeight, 128);
    EXPECT_EQ(high->Side, -1);
    EXPECT_EQ(low->Side, -1);

    // Here the gates share Y and differ in X. Both start open; set-up must shut the one at 1000
    // and leave the one at 1300 as it found it.
    auto near = std::make_shared<ProximityGate>(fw::Vector2(1000.0f, 200.0f));
    auto far = std::make_shared<ProximityGate>(fw::Vector2(1300.0f, 200.0f));
    near->Closed = far->Closed = false;
    level_.Objects = {near, far};
    story::SetStoryProgressForTests(Progress(), StoryBeat::SentToTheBeamGuardian);
    LevelSetup::Run(Room(levelname::LevelNameChainedMawRoom));
    EXPECT_TRUE(near->Closed);
    EXPECT_FALSE(far->Closed);
    EXPECT_EQ(Progress().StoryProgress, StoryBeat::AtTheBeamGuardian);
}

TEST_F(BossRoomSetupTest, ADeveloperRunStartsTheFightWhateverTheSavedProgress) {
    // False selects the developer's configuration and true the shipped one, so this line turns the
    // developer's run on.
    MainGame::DevelopmentFlag = false;
    story::SetStoryProgressForTests(Progress(), StoryBeat::SentBackToTheWorkshop);
    LevelSetup::Run(Room(levelname::LevelNameGateRoom));
    EXPECT_EQ(Progress().StoryProgress, StoryBeat::AtTheGatehouse);  // developer progress 22, then the fight marks 21
}

// A boss is expected at any step up to the end of its fight, even at a "FightEnding" value, and no
// longer once the story says it is defeated. So leaving the arena too early brings the boss back
// on the next entry.
TEST_F(BossRoomSetupTest, BossesJoinOnlyBeforeTheirFight) {
    struct Case {
        const char* room;
        int progress;
        bool boss;
    };
    const Case cases[] = {
        {levelname::LevelNameForgeWardenRoom, StoryBeat::ForgeTalkStarted, true},
        {levelname::LevelNameForgeWardenRoomAlt, StoryBeat::ForgeGuardianDefeated, false},
        {levelname::LevelNameGateBossRoom, StoryBeat::GateBossTalkStarted, true},
        {levelname::LevelNameGateBossRoomAlt, StoryBeat::GateBossDefeated, false},
        {levelname::LevelNameChainedMawRoom, StoryBeat::BeamFightEnding, true},
        {levelname::LevelNameChainedMawRoomAlt, StoryBeat::BeamGuardianDefeated, false},
        {levelname::LevelNameDeepWardenRoom, StoryBeat::DeepFightEnding, true},
        {levelname::LevelNameDeepWardenRoomAlt, StoryBeat::DeepGuardianDefeated, false},
    };
    for (const Case& c : cases) {
        // The pickup is a marker for the clean-up that goes with a boss: set-up must remove it
        // when the boss joins and keep it when none does.
        level_.Objects = {std::make_shared<ItemPickup>(fw::Vector2(0.0f, 0.0f))};
        // The level and the HUD are shared by all the rows. A foe or a HUD boss left from the row
        // before would upset the count or let a check pass for the wrong reason.
        level_.Foes.clear();
        MainGame::HudInstance->Boss.reset();
        story::SetStoryProgressForTests(Progress(), c.progress);
        LevelSetup::Run(Room(c.room));
        const std::string room = c.room;
        // The deep warden stands in the list twice: the foe loop runs it twice a frame.
        const size_t entries = room == levelname::LevelNameDeepWardenRoom ? 2u : 1u;
        EXPECT_EQ(level_.Foes.size(), c.boss ? entries : 0u) << room << " at " << c.progress;
        EXPECT_EQ(CountOf<ItemPickup>(level_), c.boss ? 0 : 1) << room << " at " << c.progress;
        // EXPECT_EQ reports a wrong count but lets the test run on, so the empty list has to be
        // ruled out here before its first entry is read.
        if (!c.boss || level_.Foes.empty()) continue;
        const auto& boss = level_.Foes[0];
        if (room == levelname::LevelNameForgeWardenRoom) {
            // The cast gives null for any other kind of foe, so this checks the boss's type, and
            // the next line its place.
            EXPECT_NE(std::dynamic_pointer_cast<ForgeWarden>(boss), nullptr);
            EXPECT_EQ(boss->Position, fw::Vector2(1580.0f, 376.0f));
        } else if (room == levelname::LevelNameGateBossRoom) {
            EXPECT_EQ(boss->Position, fw::Vector2(932.0f, 524.0f));
        } else if (room == levelname::LevelNameChainedMawRoom) {
            EXPECT_NE(std::dynamic_pointer_cast<ChainedMaw>(boss), nullptr);
            EXPECT_EQ(boss->Position, fw::Vector2(1504.0f, 348.0f));
            EXPECT_EQ(MainGame::HudInstance->Boss, boss);
        } else if (room == levelname::LevelNameDeepWardenRoom) {
            EXPECT_NE(std::dynamic_pointer_cast<DeepWarden>(boss), nullptr);
            // Both entries must be the same object and not two wardens: damage dealt through one
            // entry then counts for the other as well.
            EXPECT_EQ(level_.Foes[1], boss);
            EXPECT_EQ(boss->Position, fw::Vector2(748.0f, 530.0f));
            EXPECT_EQ(MainGame::HudInstance->Boss, boss);
            EXPECT_EQ(MainGame::HudInstance->BossName, text::TextDeepWardenTitle);
            EXPECT_EQ(MainGame::HudInstance->BossMaxHealth, 300.0f);
        }
    }
}

// The two arena gates are furniture that set-up adds on entry whether or not the boss is still to
// come; the boss itself joins only in the first of the two passes.
TEST_F(BossRoomSetupTest, TheGateBossGetsItsTwoArenaGatesAndTheyStayAfterTheFight) {
    for (int progress : {StoryBeat::GateBossTalkStarted, StoryBeat::GateBossDefeated}) {
        // Without this the gates and the boss of the first pass would still be in the lists, and
        // the second pass could not tell what its own set-up had added.
        level_.Objects.clear();
        level_.Foes.clear();
        story::SetStoryProgressForTests(Progress(), progress);
        LevelSetup::Run(Room(levelname::LevelNameGateBossRoom));
        const auto gates = AllOf<ArenaGate>(level_);
        // ASSERT ends the test at a wrong count, which keeps the indexing below within the list.
        ASSERT_EQ(gates.size(), 2u) << progress;
        EXPECT_EQ(gates[0]->Position, fw::Vector2(840.0f, 576.0f));
        EXPECT_EQ(gates[1]->Position, fw::Vector2(1544.0f, 576.0f));
        const auto bosses = FoesOf<GateBoss>(level_);
        ASSERT_EQ(bosses.size(), progress == StoryBeat::GateBossTalkStarted ? 1u : 0u);
        if (progress == StoryBeat::GateBossTalkStarted) {
            // These compare pointers: the boss must hold the very gates that stand in the level,
            // the one at X 840 as its left and the one at 1544 as its right, so that what it does
            // to them shows in the arena.
            EXPECT_EQ(bosses[0]->LeftGate, gates[0]);
            EXPECT_EQ(bosses[0]->RightGate, gates[1]);
            EXPECT_EQ(bosses[0]->Health, 750);
        }
    }
}

TEST_F(BossRoomSetupTest, FixedFurnitureOfTheBeamAndDeepBossRoomsComesOnEveryEntry) {
    // Each room at its first story value (the fight ahead) and late in the story (the fight long past).
    const struct {
        int Maw;
        int Deep;
    } entries[] = {{StoryBeat::SentToTheBeamGuardian, StoryBeat::RoadCleared},
                   {StoryBeat::SentBackToTheWorkshop, StoryBeat::SentBackToTheWorkshop}};
    for (const auto& entry : entries) {
        auto belt = std::make_shared<ConveyorBlock>(false, fw::Vector2(0.0f, 0.0f), fw::Vector2(3.0f, 0.0f),
                                                    fw::Vector2(128.0f, 32.0f));
        level_.Objects = {belt};
        story::SetStoryProgressForTests(Progress(), entry.Maw);
        LevelSetup::Run(Room(levelname::LevelNameChainedMawRoom));
        // The belt must stand at a zero Parameter after both the early and the late entry, so this
        // does not hang on the fight being ahead.
        EXPECT_EQ(belt->Parameter, fw::Vector2(0.0f, 0.0f));
        const auto props = AllOf<TriggeredAnimProp>(level_);
        ASSERT_EQ(props.size(), 3u);
        EXPECT_EQ(props[0]->Position, fw::Vector2(772.0f, 0.0f));
        EXPECT_EQ(props[2]->Position, fw::Vector2(1156.0f, 0.0f));

        // Drops the first room's belt and props, so that the second room's set-up starts from an
        // empty list.
        level_.Objects.clear();
        story::SetStoryProgressForTests(Progress(), entry.Deep);
        LevelSetup::Run(Room(levelname::LevelNameDeepWardenRoom));
        const auto platforms = AllOf<RotatingPlatform>(level_);
        ASSERT_EQ(platforms.size(), 6u);
        for (size_t k = 0; k < platforms.size(); ++k) {
            // Six platforms at steps of 60 degrees share the full circle evenly: 0 for the first,
            // 120 for the third, 300 for the last. They have one common centre, so the order in
            // the list is also the order round the circle.
            EXPECT_EQ(platforms[k]->Angle, 60.0f * static_cast<float>(k));
            EXPECT_EQ(platforms[k]->Centre, fw::Vector2(872.0f, 450.0f));
            EXPECT_EQ(platforms[k]->Parameter.X, 0.0f);  // they do not turn
        }
    }
}

// The rooms whose fight opens with a talk: the story step, the place and the script, one frame
// before and one frame at the trigger.
TEST_F(RoomScriptTest, BossRoomsOpenTheirFightOnceAtTheirStoryStep) {
    // The two points of a row lie one unit apart on a single axis, which pins the trigger's exact
    // limit. The wave rooms go by X, from 899 to 900, and the deep warden's room is entered from
    // the right, so its X falls from 1350 to 1349. The other rows go by Y, for example 499 to 500.
    struct Case {
        const char* level;
        int story;
        fw::Vector2 before;  // just short of the trigger
        fw::Vector2 at;
        int script;
        // Differs from the starting step in every row: opening the talk also moves the story on.
        int storyAfter;
        // False for the flight room alone, whose talk must leave the game without a song.
        bool bossSong;
    };
    // clang-format off
    const Case cases[] = {
        {levelname::LevelNameFlightRoom, StoryBeat::InFlight, {300.0f, 50.0f}, {300.0f, 51.0f},
         219, StoryBeat::LandedAtTheBay, false},
        {levelname::LevelNameWaveRoom, StoryBeat::AtTheSwarmHall, {899.0f, 0.0f}, {900.0f, 0.0f},
         1012, StoryBeat::SwarmFightStarted, true},
        {levelname::LevelNameWaveRoomAlt, StoryBeat::AtTheSwarmHall, {899.0f, 0.0f}, {900.0f, 0.0f},
         1012, StoryBeat::SwarmFightStarted, true},
        {levelname::LevelNameGateRoom, StoryBeat::AtTheGatehouse, {300.0f, 499.0f}, {300.0f, 500.0f},
         224, StoryBeat::CrusherTalkStarted, true},
        {levelname::LevelNameGateRoomAlt, StoryBeat::AtTheGatehouse, {300.0f, 499.0f}, {300.0f, 500.0f},
         224, StoryBeat::CrusherTalkStarted, true},
        {levelname::LevelNameForgeWardenRoom, StoryBeat::AtTheForge, {300.0f, 499.0f}, {300.0f, 500.0f},
         232, StoryBeat::ForgeTalkStarted, true},
        {levelname::LevelNameForgeWardenRoomAlt, StoryBeat::AtTheForge, {300.0f, 499.0f}, {300.0f, 500.0f},
         232, StoryBeat::ForgeTalkStarted, true},
        {levelname::LevelNameGateBossRoom, StoryBeat::AtTheGateBoss, {300.0f, 499.0f}, {300.0f, 500.0f},
         668, StoryBeat::GateBossTalkStarted, true},
        {levelname::LevelNameGateBossRoomAlt, StoryBeat::AtTheGateBoss, {300.0f, 499.0f}, {300.0f, 500.0f},
         668, StoryBeat::GateBossTalkStarted, true},
        {levelname::LevelNameChainedMawRoom, StoryBeat::AtTheBeamGuardian, {300.0f, 429.0f}, {300.0f, 430.0f},
         1003, StoryBeat::BeamGuardianTalkStarted, true},
        {levelname::LevelNameChainedMawRoomAlt, StoryBeat::AtTheBeamGuardian, {300.0f, 429.0f}, {300.0f, 430.0f},
         1003, StoryBeat::BeamGuardianTalkStarted, true},
        {levelname::LevelNameDeepWardenRoom, StoryBeat::AtTheDeepGuardian, {1350.0f, 300.0f}, {1349.0f, 300.0f},
         1006, StoryBeat::DeepGuardianTalkStarted, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Each row needs a new player, no song and a zero count. The row before leaves an activity
        // timer of 250 and the boss song behind, and either would satisfy the checks below without
        // the room having done anything.
        MainGame::PlayerInstance = std::make_shared<Player>();
        MainGame::CurrentSong.reset();
        DialogueScripts::RunCount = 0;
        In(c.level, c.story);
        // On the ground but one unit short: the place alone must hold the talk back, and the story
        // must not move.
        P().OnGround = true;
        P().Position = c.before;
        Frame();
        EXPECT_EQ(DialogueScripts::RunCount, 0);
        EXPECT_EQ(Story(), c.story);

        P().Position = c.at;
        // Now the place is right and the ground is missing, which separates the two conditions.
        P().OnGround = false;
        Frame();
        // The wave rooms open their talk in the air, so this frame has already run it. Elsewhere
        // the frame must have done nothing, and a second one with the player on the ground opens
        // the talk.
        if (c.level != std::string(levelname::LevelNameWaveRoom) &&
            c.level != std::string(levelname::LevelNameWaveRoomAlt)) {
            EXPECT_EQ(DialogueScripts::RunCount, 0) << "needs the ground";
            P().OnGround = true;
            Frame();
        }
        EXPECT_EQ(DialogueScripts::RunCount, 1);
        EXPECT_EQ(DialogueScripts::LastScriptId, c.script);
        EXPECT_EQ(Story(), c.storyAfter);
        EXPECT_EQ(P().ActivityTimer, 250);
        if (c.bossSong) {
            // Stops the test when no song is playing, since the next line reads through the
            // pointer.
            ASSERT_TRUE(MainGame::CurrentSong);
            EXPECT_EQ(MainGame::CurrentSong->Name(), song::SongBoss);
        } else {
            EXPECT_FALSE(MainGame::CurrentSong);
        }
        // The player still stands on the trigger, so only the changed story keeps the talk from
        // running again.
        Frame();
        EXPECT_EQ(DialogueScripts::RunCount, 1) << "once";
    }
}

TEST_F(RoomScriptTest, FightOpeningsCloseTheGatesByTheirSideAndCallTheirCharacters) {
    In(levelname::LevelNameGateRoom, StoryBeat::AtTheGatehouse);
    // The gates at 1000 and 1280 must get opposite sides, so the gatehouse's dividing X lies
    // between them.
    auto& left = Add<ProximityGate>(fw::Vector2(1000.0f, 0.0f));
    auto& right = Add<ProximityGate>(fw::Vector2(1280.0f, 0.0f));
    left.Closed = right.Closed = false;
    // The first character added stands far to the right and the second to the left. That the first
    // one is called shows that the order in the list decides and not the distance or the side.
    auto& first = Add<ScriptedNpc>(fw::Vector2(2000.0f, 0.0f));
    auto& second = Add<ScriptedNpc>(fw::Vector2(100.0f, 0.0f));
    // Frame starts at -1 so that the 0 expected below can only come from the call.
    first.Frame = second.Frame = -1;
    P().Position = fw::Vector2(300.0f, 600.0f);
    P().OnGround = true;
    Frame();
    // In the gatehouse the talk is placed at the player's own position.
    EXPECT_EQ(DialogueScripts::LastPosition, fw::Vector2(300.0f, 600.0f));
    EXPECT_EQ(left.Side, -1);
    EXPECT_EQ(right.Side, 1);
    EXPECT_TRUE(left.Closed && right.Closed);
    EXPECT_TRUE(first.Present);  // the first, wherever it stands
    EXPECT_EQ(first.Frame, 0);
    EXPECT_FALSE(second.Present);

    // The ForgeWarden room calls the first one left of 1700 only; the gate boss's room every one.
    for (const char* room : {levelname::LevelNameForgeWardenRoom, levelname::LevelNameGateBossRoom}) {
        SCOPED_TRACE(room);
        const bool every = room == std::string(levelname::LevelNameGateBossRoom);
        In(room, every ? StoryBeat::AtTheGateBoss : StoryBeat::AtTheForge);
        // The character at 1800 heads the list and yet neither room calls him. The forge passes
        // over him and stops at the next, at 1600; the gate boss's room calls the one at 10 too.
        auto& far = Add<ScriptedNpc>(fw::Vector2(1800.0f, 0.0f));
        auto& near1 = Add<ScriptedNpc>(fw::Vector2(1600.0f, 0.0f));
        auto& near2 = Add<ScriptedNpc>(fw::Vector2(10.0f, 0.0f));
        auto& gate = Add<ProximityGate>(fw::Vector2(640.0f, 0.0f));
        gate.Closed = false;
        // The player is not placed again for these rooms: he went to Y 600 on the ground above,
        // past the 500 that both of them ask for.
        Frame();
        EXPECT_FALSE(far.Present);
        EXPECT_TRUE(near1.Present);
        EXPECT_EQ(near2.Present, every);
        EXPECT_EQ(gate.Side, -1);
        EXPECT_TRUE(gate.Closed);
    }

    // The ChainedMaw room shuts every gate for a player from the left.
    In(levelname::LevelNameChainedMawRoom, StoryBeat::AtTheBeamGuardian);
    // At X 3000 this gate lies far beyond the one at 1280 that got side 1 in the gatehouse, and
    // here it must still get -1.
    auto& gate = Add<ProximityGate>(fw::Vector2(3000.0f, 0.0f));
    gate.Closed = false;
    Frame();
    EXPECT_EQ(gate.Side, -1);
    EXPECT_TRUE(gate.Closed);
}

TEST_F(RoomScriptTest, DeepWardenTalksAtTheFifthPlatformOrAtAFixedPointAndHoldsTheCamera) {
    In(levelname::LevelNameDeepWardenRoom, StoryBeat::AtTheDeepGuardian);
    // Four platforms are one too few for a fifth, so the talk must fall back to the fixed point
    // (872, 450), the same point the six platforms of the set-up circle round.
    for (int i = 0; i < 4; ++i) Add<RotatingPlatform>(fw::Vector2(100.0f * static_cast<float>(i), 500.0f));
    // X 500 is well below 1349, so the player is already past a trigger that is crossed from right
    // to left.
    P().Position = fw::Vector2(500.0f, 300.0f);
    P().OnGround = true;
    Frame();
    EXPECT_EQ(DialogueScripts::LastPosition, fw::Vector2(872.0f, 450.0f));
    EXPECT_TRUE(P().Suspended);
    EXPECT_TRUE(MainGame::CameraZoneSettings.Active);
    // Only X is fixed, at 960; Y is the camera's own, so the hold does not move the view up or
    // down.
    EXPECT_EQ(MainGame::CameraZoneSettings.Position, fw::Vector2(960.0f, MainGame::CameraInstance->Position.Y));

    In(levelname::LevelNameDeepWardenRoom, StoryBeat::AtTheDeepGuardian);
    for (int i = 0; i < 6; ++i) Add<RotatingPlatform>(fw::Vector2(100.0f * static_cast<float>(i), 500.0f));
    Frame();
    // The fifth platform, i = 4, was made at (400, 500). The talk is placed 96 further in X and
    // 128 less in Y: 400 + 96 = 496 and 500 - 128 = 372.
    EXPECT_EQ(DialogueScripts::LastPosition, fw::Vector2(496.0f, 372.0f));

    // Once the fight's talk lets the player go, the camera is free again.
    P().Suspended = false;
    // Clears the request left by the talk's opening frame, so that an active one after the next
    // frame would have to be a new request.
    MainGame::CameraZoneSettings = CameraRequest();
    Frame();
    EXPECT_FALSE(MainGame::CameraZoneSettings.Active);
}

}  // namespace
}  // namespace game::roomtest
