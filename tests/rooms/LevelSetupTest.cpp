/*
 * Checks what entering a room does to the level and to the shared game state: the story value,
 * doors, gates, characters, bosses, scenery and the player. A test fills a Level and the MainGame
 * statics, runs LevelSetup on it, then reads the same objects back, mostly through helpers that
 * pick list entries by their dynamic type. Setup changes the level in place, and both the level
 * and the progress record carry over from one run to the next inside a test, so loops refill or
 * clear what they count. The fixture renews the record, player, menu, HUD and flight sequence
 * before each test, but its SetUp does not touch the other statics, such as DevelopmentFlag and
 * the last dialogue script, so a test must not assume their value.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "dialogue/CutsceneSprite.h"
#include "dialogue/DialogueBox.h"
#include "dialogue/DialogueScripts.h"
#include "dialogue/FlightSequence.h"
#include "dialogue/ScriptSteps.h"
#include "dialogue/ScriptTexts.h"
#include "dialogue/TimedTableSpawner.h"
#include "enemies/bosses/ChainedMaw.h"
#include "enemies/bosses/CollapseSequence.h"
#include "enemies/bosses/CoreBoss.h"
#include "enemies/bosses/DeepWarden.h"
#include "enemies/bosses/FinalFortress.h"
#include "enemies/bosses/ForgeWarden.h"
#include "enemies/bosses/GateBoss.h"
#include "enemies/bosses/GateBossB.h"
#include "enemies/shooters/HoppingGunner.h"
#include "level/Level.h"
#include "level/LevelTestSupport.h"
#include "level/SceneryProp.h"
#include "names/KindNames.h"
#include "names/LevelNames.h"
#include "names/StoryBeat.h"
#include "names/TextNames.h"
#include "objects/features/ArenaBackdrop.h"
#include "objects/features/BossEncounter.h"
#include "objects/features/ExplosiveCharge.h"
#include "objects/features/ItemPickup.h"
#include "objects/features/Jukebox.h"
#include "objects/features/NpcSummonSpot.h"
#include "objects/features/ProjectileTurret.h"
#include "objects/features/ScriptedNpc.h"
#include "objects/features/ShootableNpc.h"
#include "objects/features/SimpleNpc.h"
#include "objects/features/SlidingMechanism.h"
#include "objects/features/SplittingObject.h"
#include "objects/features/TalkingNpc.h"
#include "objects/features/TextTerminal.h"
#include "objects/features/TriggeredAnimProp.h"
#include "objects/structures/ArenaGate.h"
#include "objects/structures/BackdropFloor.h"
#include "objects/structures/BeamEmitter.h"
#include "objects/structures/CameraZone.h"
#include "objects/structures/ChannelSwitch.h"
#include "objects/structures/ConveyorBlock.h"
#include "objects/structures/InvisibleFloorStrip.h"
#include "objects/structures/LevelDoor.h"
#include "objects/structures/LevelExitZone.h"
#include "objects/structures/PillarPlatform.h"
#include "objects/structures/ProximityGate.h"
#include "objects/structures/RotatingPlatform.h"
#include "objects/structures/TransportCapsule.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "rooms/DoorWindows.h"
#include "rooms/LevelSetup.h"
#include "ui/Hud.h"
#include "ui/WarpMenu.h"
#include "world/LevelReader.h"

namespace game {
namespace {

// The look and the script number are what the room rules here tell characters apart by, and the
// height gives a test a way to mark one of them. ScriptCount has to agree with the number of slots
// filled, since readers of ScriptIds stop at it. AutoScriptId is left at its default.
std::shared_ptr<TalkingNpc> Talker(int look, float y = 100.0f, int script = 1) {
    auto n = std::make_shared<TalkingNpc>();
    n->Look = look;
    n->Position = fw::Vector2(100.0f, y);
    n->ScriptCount = 1;
    n->ScriptIds[0] = script;
    return n;
}

// A signpost's spot: a simple character whose script is a sign's line.
std::shared_ptr<SimpleNpc> Signpost(int script = 4400) {
    auto n = std::make_shared<SimpleNpc>(fw::Vector2(0.0f, 0.0f));
    n->ScriptCount = 1;
    n->ScriptIds[0] = script;
    return n;
}

// A SimpleNpc that is not a signpost passes the cast but adds 0, so this can be lower than
// CountOf<SimpleNpc> for the same level.
int SignpostsOf(const Level& level) {
    int n = 0;
    for (const auto& o : level.Objects)
        if (auto spot = std::dynamic_pointer_cast<SimpleNpc>(o)) n += spot->IsSignpost() ? 1 : 0;
    return n;
}

// The cast also accepts types derived from T, and signposts are SimpleNpc objects too, so a test
// that wants the other simple characters has to subtract SignpostsOf. Foes live in a separate list
// and are not counted here.
template <class T>
int CountOf(const Level& level) {
    int n = 0;
    for (const auto& o : level.Objects) n += std::dynamic_pointer_cast<T>(o) ? 1 : 0;
    return n;
}

// The common ground of the suites in this file: one level that setup works on, and accessors for
// the pieces a test changes between runs.
class LevelSetupTest : public ::testing::Test {
protected:
    // Replacing the shared instances drops what an earlier test left in them: story value, health,
    // unlocked warps, notifications, a running flight. Statics that are not assigned here keep
    // their last value.
    void SetUp() override {
        MainGame::ProgressRecordInstance = std::make_shared<ProgressRecord>();
        MainGame::PlayerInstance = std::make_shared<Player>();
        MainGame::WarpMenuInstance = std::make_shared<WarpMenu>();
        MainGame::HudInstance = std::make_shared<Hud>();
        MainGame::FlightSequenceInstance = std::make_shared<FlightSequence>();
    }
    // Only the name changes. Objects, foes and scenery stay from the run before, which lets a test
    // enter a second room with the same objects, and forces it to clear the lists when it wants a
    // fresh room.
    Level& Room(const std::string& name) {
        level_.Name = name;
        return level_;
    }
    // Looks the record up at each call, so it follows the instance that SetUp installed.
    ProgressRecord& Progress() { return *MainGame::ProgressRecordInstance; }

    test::LogCapture log_;
    Level level_;
};

// Three kinds of rule side by side: a cap (10, 12, 13 and 40 all become 9, while 8 and 9 stay), a
// floor (3 becomes 21, but 30 stays; 50 becomes 64), and a plain room that leaves 40 alone. Values
// on both sides of a limit are listed so that a shift by one is caught.
TEST_F(LevelSetupTest, StoryValuesAreCappedRaisedOrLeftByRoomAndProgress) {
    struct Case {
        const char* room;
        int progress;
        int expected;
    };
    const Case cases[] = {
        // The launch pad puts any story past the boarding back to it (the world keeps late players out).
        {levelname::LevelNameProgressCapRoom, 8, 8},  {levelname::LevelNameProgressCapRoom, 9, 9},
        {levelname::LevelNameProgressCapRoom, 10, 9}, {levelname::LevelNameProgressCapRoom, 12, 9},
        {levelname::LevelNameProgressCapRoom, 13, 9}, {levelname::LevelNameProgressCapRoom, 40, 9},
        {levelname::LevelNameProgress21Room, 3, 21},  {levelname::LevelNameProgress21Room, 30, 30},
        {levelname::LevelNameProgress64Room, 64, 64}, {levelname::LevelNameProgress64Room, 50, 64},
        {levelname::LevelNameLivesRoom, 2, 6},        {"mossy_steps.tmx", 40, 40},
    };
    for (const Case& c : cases) {
        // Set anew for each row, because the run before may have moved the value.
        Progress().StoryProgress = c.progress;
        LevelSetup::Run(Room(c.room));
        EXPECT_EQ(Progress().StoryProgress, c.expected) << c.room << " at " << c.progress;
    }
    // Comes from the lives room's row. The player is the same for the whole loop, and the plain
    // room that runs after it does not take the lives back.
    EXPECT_EQ(MainGame::PlayerInstance->Lives, 21);
}

// The doors into a room whose arrival moves the story on open only from the step before it, and the
// launch pad's doors shut once the flight is boarded; other doors stay as the level file has them.
TEST_F(LevelSetupTest, DoorsOpenOnlyOverTheirRoomsStretchOfTheStory) {
    // Each row names the room a door leads to, the story value, and whether the door must then be
    // open.
    struct Case {
        const char* target;
        int progress;
        bool open;
    };
    // Most rooms are tried just before and just at the value that opens them, such as 30 and 31
    // for the turret room. The cap room works the other way: open at 9 and shut from 10 on.
    const Case cases[] = {
        {levelname::LevelNameTurretRoom, 0, false},
        {levelname::LevelNameTurretRoom, 30, false},
        {levelname::LevelNameTurretRoom, 31, true},
        {levelname::LevelNameTurretRoom, 71, true},
        {levelname::LevelNameProgress64Room, 62, false},
        {levelname::LevelNameProgress64Room, 63, true},
        {levelname::LevelNameProgressCapRoom, 9, true},
        {levelname::LevelNameProgressCapRoom, 10, false},
        {levelname::LevelNameProgressCapRoom, 40, false},
        {levelname::LevelNameArea1B, 0, true},
        // The hive's caves, the swarm nest and the spawn yard wait for the player's first gun.
        {levelname::LevelNameHiveDeep, 2, false},
        {levelname::LevelNameHiveDeep, 5, true},
        {levelname::LevelNameCrawlerHive, 4, false},
        {levelname::LevelNameCrawlerHive, 5, true},
        {levelname::LevelNameSwarmNest, 1, false},
        {levelname::LevelNameSwarmNest, 14, true},
        {levelname::LevelNameSpawnYard, 0, false},
        {levelname::LevelNameSpawnYard, 41, true},
        // A door may name its room without the file suffix, as the loader takes it: it is the same room.
        {"turret_yard", 0, false},
        {"turret_yard", 31, true},
        {"launch_pad", 10, false},
    };
    for (const Case& c : cases) {
        // A new door for each row, so an Enabled value set for one row cannot reach the next. The
        // room entered is always the same plain one: it is the door's target that decides, not the
        // room the door stands in.
        level_.Objects = {std::make_shared<LevelDoor>(0, c.target, fw::Vector2(0.0f, 0.0f), fw::Vector2(64.0f, 64.0f))};
        Progress().StoryProgress = c.progress;
        LevelSetup::Run(Room("mossy_steps.tmx"));
        const auto door = std::dynamic_pointer_cast<LevelDoor>(level_.Objects[0]);
        EXPECT_EQ(door->Enabled, c.open) << c.target << " at " << c.progress;
    }
}

// The game follows the first row for a room, so a second row (in either spelling) must not build.
TEST(DoorWindowsTest, ATableWithTwoRowsForOneRoomIsRefused) {
    // The table the game uses is checked first, then three small ones that show the check can both
    // pass and fail.
    EXPECT_TRUE(rooms::OneRowPerRoom(rooms::DoorWindows()));
    const rooms::DoorWindow apart[] = {{"turret_yard.tmx", 31, 71}, {"archive.tmx", 63, 71}};
    // The repeated room is not next to its first row, so a check that compares neighbours alone
    // would miss it.
    const rooms::DoorWindow twice[] = {
        {"turret_yard.tmx", 31, 71}, {"archive.tmx", 63, 71}, {"turret_yard.tmx", 0, 71}};
    // The two names differ as text but mean one room, so the check has to treat the suffix as
    // optional, as the doors do.
    const rooms::DoorWindow spelled[] = {{"turret_yard.tmx", 31, 71}, {"turret_yard", 0, 71}};
    EXPECT_TRUE(rooms::OneRowPerRoom(apart));
    EXPECT_FALSE(rooms::OneRowPerRoom(twice));
    EXPECT_FALSE(rooms::OneRowPerRoom(spelled));
}

// The hermit's room as the world builds it, at every story value: a character speaks only words true at
// that value (the rows of the script tables say where), none but the foreman calls a passing player
// over, and the foreman, there only while the story sends the player to him, is drawn where his
// greeting comes from.
TEST_F(LevelSetupTest, TheHermitsRoomSpeaksOnlyWordsTrueAtEachStoryValue) {
    constexpr int kForemanScript = 132;
    // SetUp makes no dialogue box, and the greeting run further down leaves its lines in this one.
    MainGame::DialogueBoxInstance = std::make_shared<DialogueBox>();
    for (int story = StoryBeat::NewGame; story <= StoryBeat::StoryEnded; ++story) {
        // Loaded again for every story value, because setup takes characters out of the level it
        // is given; a room used twice would lack those removed at an earlier value.
        const std::shared_ptr<Level> room = LevelReader::Load(levelname::LevelNameHermitRoom);
        ASSERT_NE(room, nullptr);
        Progress().StoryProgress = story;
        LevelSetup::Run(*room);
        std::shared_ptr<TalkingNpc> foreman;
        for (const auto& o : room->Objects) {
            if (auto n = std::dynamic_pointer_cast<TalkingNpc>(o)) {
                // Stops at ScriptCount, since the slots after it hold no script of this character.
                for (int i = 0; i < n->ScriptCount; ++i)
                    EXPECT_TRUE(scripts::WordsHoldAt(n->ScriptIds[static_cast<size_t>(i)], story))
                        << "look " << n->Look << " holds script " << n->ScriptIds[static_cast<size_t>(i)] << " at "
                        << story;
                // The foreman is known by the script he starts by himself, not by his look. Any
                // other talking character must have 0 there, which means that he does not call out
                // to a passing player.
                if (n->AutoScriptId == kForemanScript) {
                    foreman = n;
                } else {
                    EXPECT_EQ(n->AutoScriptId, 0) << "look " << n->Look << " calls a passer-by over at " << story;
                }
            }
            if (auto spot = std::dynamic_pointer_cast<SimpleNpc>(o)) {  // the talk spots left are signposts
                EXPECT_NE(spot->ScriptIds[0], kForemanScript) << "an undrawn foreman at " << story;
            }
        }
        // Checks both directions at once: he must be there at the one value SentToTheHermit and
        // absent at all the others.
        EXPECT_EQ(foreman != nullptr, story == StoryBeat::SentToTheHermit) << story;
        if (!foreman) continue;
        DialogueScripts::Run(kForemanScript, foreman->Position);  // as his greeting runs
        const auto& lines = MainGame::DialogueBoxInstance->Lines;
        // Without this an empty box would let the loop below pass with nothing checked.
        ASSERT_FALSE(lines.empty());
        for (const auto& line : lines) {
            if (line.Speaker == text::SpeakerForemanHask) {
                // Lines by other speakers in the same script may be anchored elsewhere, so the
                // position is compared for the foreman's lines alone.
                EXPECT_EQ(line.Anchor, foreman->Position);
            }
        }
        // Empties the box so that these lines are not taken for those of a later greeting.
        MainGame::DialogueBoxInstance->Lines.clear();
    }
}

// The hollow's hermit sends the player on to her room: she waits there only over that step.
TEST_F(LevelSetupTest, TheHollowsHermitStaysOnlyWhileTheStorySendsThePlayerToHer) {
    constexpr int kHermitScript = 197;
    // 0 and 3 lie just outside the stretch where she waits, 1 and 2 are all of it, and 40 stands
    // for late in the story.
    for (int progress : {0, 1, 2, 3, 40}) {
        // The look-7 character is the control: he must stay at every value, so the count is 2 with
        // the hermit and 1 without her.
        level_.Objects = {Talker(21, 100.0f, kHermitScript), Talker(7)};
        Progress().StoryProgress = progress;
        LevelSetup::Run(Room(levelname::LevelNameHermitHollow));
        EXPECT_EQ(CountOf<TalkingNpc>(level_), progress == 1 || progress == 2 ? 2 : 1) << progress;
    }
}

TEST_F(LevelSetupTest, TheDeveloperConfigurationSkipsTheFirstTwoChains) {
    // False selects the developer configuration. The cap room then leaves 11 as it is, although
    // the cap would bring it down to 9, while the lives room still hands out its 21 lives.
    MainGame::DevelopmentFlag = false;
    Progress().StoryProgress = 11;
    LevelSetup::Run(Room(levelname::LevelNameProgressCapRoom));
    EXPECT_EQ(Progress().StoryProgress, 11);
    LevelSetup::Run(Room(levelname::LevelNameLivesRoom));  // later chains still run
    EXPECT_EQ(MainGame::PlayerInstance->Lives, 21);
}

// The two values sit on either side of the limit: at 12 the character stays, at 13 he goes.
TEST_F(LevelSetupTest, FlightRoomRemovesItsCharacterOnlyAfterTwelve) {
    for (int progress : {12, 13}) {
        // At 12 the character is still in the list after the run, so he has to be cleared before
        // the next one is added.
        level_.Objects.clear();
        auto npc = std::make_shared<TalkingNpc>();
        npc->AutoScriptId = 220;
        level_.Objects.push_back(npc);
        Progress().StoryProgress = progress;
        LevelSetup::Run(Room(levelname::LevelNameFlightRoom));
        EXPECT_EQ(CountOf<TalkingNpc>(level_), progress == 12 ? 1 : 0) << progress;
    }
}

// The workshop's Old Brann waits only while the story sends the player there; the signposts by its doors,
// which come before him in the room, and the twins, who stand there too, stay.
TEST_F(LevelSetupTest, TheWorkshopsCharacterLeavesButItsSignpostsStay) {
    constexpr int kBrannLook = 2;
    constexpr int kTwinsLook = 27;
    constexpr int kCharacterScript = 22;
    // Set here because the fixture does not set it and another test in this suite turns it off.
    MainGame::DevelopmentFlag = true;
    // One value before the step, the step itself and one after it. Adding 0 makes the middle
    // element a plain arithmetic value like its neighbours, since a braced list in a loop needs
    // one common element type.
    for (int progress :
         {StoryBeat::SentToTheWorkshop - 1, StoryBeat::SentToTheWorkshop + 0, StoryBeat::SentToTheWorkshop + 1}) {
        auto character = Talker(kBrannLook, 100.0f, kCharacterScript);
        // The list puts the signposts before the character and the twins after him, so a rule that
        // removed the first or the last entry would be caught.
        level_.Objects = {Signpost(4406), Signpost(4424), character, Talker(kTwinsLook, 100.0f, 222)};
        Progress().StoryProgress = progress;
        LevelSetup::Run(Room(levelname::LevelNameProgressSevenRoom));
        EXPECT_EQ(SignpostsOf(level_), 2) << progress;
        EXPECT_EQ(CountOf<TalkingNpc>(level_), progress == StoryBeat::SentToTheWorkshop ? 2 : 1) << progress;
        // The count alone would also be right if the twins had left in his place, so this looks
        // for the very object that was put in.
        const bool stays = std::find(level_.Objects.begin(), level_.Objects.end(), character) != level_.Objects.end();
        EXPECT_EQ(stays, progress == StoryBeat::SentToTheWorkshop) << progress;
    }
}

// At 64 the whole cast of three and the camera zone stay. At 65 looks 20 and 13 and the zone are
// gone, and the look-7 character is the one left.
TEST_F(LevelSetupTest, Progress64RoomClearsItsCastAndCameraZonesOnlyPastSixtyFour) {
    for (int progress : {64, 65}) {
        level_.Objects = {Talker(20), Talker(13), Talker(7), std::make_shared<CameraZone>(fw::Vector2(0.0f, 0.0f))};
        Progress().StoryProgress = progress;
        LevelSetup::Run(Room(levelname::LevelNameProgress64Room));
        EXPECT_EQ(CountOf<TalkingNpc>(level_), progress == 64 ? 3 : 1);
        EXPECT_EQ(CountOf<CameraZone>(level_), progress == 64 ? 1 : 0);
    }
}

// Several rules meet in this room, each with its own stretch of the story, so a row gives the
// whole expected state for one value. The exit's target and the shootable character are not in the
// table: both change once the story is past 13, so they differ between the rows for 5 and 10 and
// the other three.
TEST_F(LevelSetupTest, DetourRoomByProgress) {
    struct Case {
        int progress;
        int look13, look15;  // characters left
        bool gatesOpen;
    };
    // The looks come and go separately: 5 keeps the two look-15 characters, 10 neither pair, 30
    // the look-13 pair and 57 both. 31 shows that the gates can be open with nobody left.
    const Case cases[] = {{5, 0, 2, false}, {10, 0, 0, false}, {30, 2, 0, false}, {57, 2, 2, true}, {31, 0, 0, true}};
    for (const Case& c : cases) {
        auto gate = std::make_shared<ProximityGate>(fw::Vector2(0.0f, 0.0f));
        auto far = std::make_shared<LevelExitZone>(1, "x.tmx", fw::Vector2(900.0f, 0.0f));
        level_.Objects = {Talker(13),
                          Talker(13),
                          Talker(15),
                          Talker(15),
                          gate,
                          far,
                          std::make_shared<ShootableNpc>(fw::Vector2(0.0f, 0.0f))};
        Progress().StoryProgress = c.progress;
        LevelSetup::Run(Room(levelname::LevelNameDetourRoom));
        int l13 = 0, l15 = 0;
        // Whatever is not a look-13 is counted as a look-15, which is right only because the level
        // was filled with these two looks.
        for (const auto& o : level_.Objects)
            if (auto t = std::dynamic_pointer_cast<TalkingNpc>(o)) (t->Look == 13 ? l13 : l15) += 1;
        EXPECT_EQ(l13, c.look13) << c.progress;
        EXPECT_EQ(l15, c.look15) << c.progress;
        EXPECT_EQ(!gate->Closed, c.gatesOpen) << c.progress;
        // With 5 or 10 the exit keeps the target it was made with; with 30, 31 or 57 setup gives
        // it the detour's.
        EXPECT_EQ(far->TargetLevel, c.progress > 13 ? std::string(levelname::LevelNameDetourTarget) : "x.tmx");
        EXPECT_EQ(CountOf<ShootableNpc>(level_), c.progress > 13 ? 0 : 1);
    }
}

TEST_F(LevelSetupTest, AWarpIsUnlockedOnceWithOneNotification) {
    // Entered twice on purpose: the warp has to stay unlocked, and the second visit must not add
    // another notification. The array counts from 0, so this room's warp is entry 2.
    LevelSetup::Run(Room(levelname::LevelNameWarpRoom3));
    LevelSetup::Run(Room(levelname::LevelNameWarpRoom3));
    EXPECT_TRUE(MainGame::WarpMenuInstance->Unlocked[2]);
    EXPECT_EQ(MainGame::HudInstance->Notifications.size(), 1u);
}

// One pair of characters goes through several rooms, so the steps depend on each other. At 40 the
// holder of script 890 begins it by himself and the other stays silent. At 41 one of them is
// removed, and the later checks work on the second. With StoryFlag7 set, the tower office still
// leaves him silent, but the vault office gives him script 660 and a radius of 128.
TEST_F(LevelSetupTest, CharacterScriptsFollowTheirFlags) {
    level_.Objects = {Talker(1, 100.0f, 890), Talker(2, 100.0f, 5)};
    Progress().StoryProgress = 40;
    LevelSetup::Run(Room(levelname::LevelNameTurretRoom));
    // These pointers keep both characters alive, so they can still be read after a run has taken
    // one out of the level.
    auto first = std::dynamic_pointer_cast<TalkingNpc>(level_.Objects[0]);
    auto second = std::dynamic_pointer_cast<TalkingNpc>(level_.Objects[1]);
    EXPECT_EQ(first->AutoScriptId, 890);
    EXPECT_EQ(second->AutoScriptId, 0);
    Progress().StoryProgress = 41;
    LevelSetup::Run(Room(levelname::LevelNameTurretRoom));
    EXPECT_EQ(CountOf<TalkingNpc>(level_), 1);
    Progress().StoryFlag7 = true;
    LevelSetup::Run(Room(levelname::LevelNameTowerOffice));
    EXPECT_EQ(second->AutoScriptId, 0);
    LevelSetup::Run(Room(levelname::LevelNameVaultOffice));
    EXPECT_EQ(second->AutoScriptId, 660);
    EXPECT_EQ(second->AutoScriptRadius, 128);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Adds nothing to the base; it gives the boss room tests a suite name of their own with the same
// SetUp.
class BossRoomSetupTest : public LevelSetupTest {};

// Where the fight is still ahead, the gates close and the story value steps back by two here: 48
// to 46, 23 to 21, 62 to 60, 18 to 16. Once the fight is over, as at 49, 24 or 29, neither the
// gates nor the value change. The plain room shows that 18 by itself closes nothing.
TEST_F(BossRoomSetupTest, GatesCloseBeforeTheFightAndOpenAfterIt) {
    struct Case {
        const char* room;
        int progress;
        int expectedProgress;
        bool closed;
    };
    const Case cases[] = {
        {levelname::LevelNameGateBossRoom, 48, 46, true},   {levelname::LevelNameGateBossRoomAlt, 49, 49, false},
        {levelname::LevelNameGateRoom, 23, 21, true},       {levelname::LevelNameGateRoom, 24, 24, false},
        {levelname::LevelNameDeepWardenRoom, 62, 60, true}, {levelname::LevelNameForgeWardenRoomAlt, 29, 29, false},
        {levelname::LevelNameWaveRoom, 18, 16, true},       {"mossy_steps.tmx", 18, 18, false},
    };
    for (const Case& c : cases) {
        auto left = std::make_shared<ProximityGate>(fw::Vector2(500.0f, 200.0f));
        auto right = std::make_shared<ProximityGate>(fw::Vector2(1500.0f, 400.0f));
        // Opened by hand first, so that a closed gate after the run is the work of setup and not
        // of the constructor.
        left->Closed = right->Closed = false;
        level_.Objects = {left, right};
        Progress().StoryProgress = c.progress;
        MainGame::PlayerInstance->Health = 9;
        LevelSetup::Run(Room(c.room));
        EXPECT_EQ(Progress().StoryProgress, c.expectedProgress) << c.room << " at " << c.progress;
        EXPECT_EQ(left->Closed, c.closed) << c.room;
        EXPECT_EQ(right->Closed, c.closed) << c.room;
        // The wave room is left out because it arranges its gates by other rules, which the next
        // test checks. In the other rooms the gate at 500 gets side -1 and the one at 1500 gets
        // side 1.
        if (c.closed && std::string(c.room) != levelname::LevelNameWaveRoom) {
            EXPECT_EQ(left->Side, -1);
            EXPECT_EQ(right->Side, 1);
        }
    }
    // Read after the whole table, whose last row is a plain room: the health of 9 noted on entry
    // to a fight is still there.
    EXPECT_EQ(Progress().HealthAtLevelStart, 9);
}

// The two gates of the wave room share an X and differ in height: the one at Y 200 gets a bar of
// 192 and the one at 400 a bar of 128, both on side -1. In the chained maw's room it is X that
// counts: the gate at 1000 closes and the one at 1300 stays open.
TEST_F(BossRoomSetupTest, WaveRoomSlidesByHeightAndChainedMawKeepsItsFarGate) {
    auto high = std::make_shared<ProximityGate>(fw::Vector2(500.0f, 200.0f));
    auto low = std::make_shared<ProximityGate>(fw::Vector2(500.0f, 400.0f));
    level_.Objects = {high, low};
    LevelSetup::Run(Room(levelname::LevelNameWaveRoom));
    EXPECT_EQ(high->BarHeight, 192);
    EXPECT_EQ(low->BarHeight, 128);
    EXPECT_EQ(high->Side, -1);
    EXPECT_EQ(low->Side, -1);

    auto near = std::make_shared<ProximityGate>(fw::Vector2(1000.0f, 200.0f));
    auto far = std::make_shared<ProximityGate>(fw::Vector2(1300.0f, 200.0f));
    near->Closed = far->Closed = false;
    level_.Objects = {near, far};
    Progress().StoryProgress = 0;
    LevelSetup::Run(Room(levelname::LevelNameChainedMawRoom));
    EXPECT_TRUE(near->Closed);
    EXPECT_FALSE(far->Closed);
    EXPECT_EQ(Progress().StoryProgress, 53);
}

// A saved 70 would be far past this fight, which already counts as over at 24, so ending at 21
// shows that the saved value was replaced before the gate rule looked at it.
TEST_F(BossRoomSetupTest, ADeveloperRunStartsTheFightWhateverTheSavedProgress) {
    MainGame::DevelopmentFlag = false;
    Progress().StoryProgress = 70;
    LevelSetup::Run(Room(levelname::LevelNameGateRoom));
    EXPECT_EQ(Progress().StoryProgress, 21);  // developer progress 22, then the fight marks 21
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The result keeps the order of the list, which tests rely on when they index it. It also shares
// ownership, so an object found here outlives a later clear of the level.
template <class T>
std::vector<std::shared_ptr<T>> AllOf(const Level& level) {
    std::vector<std::shared_ptr<T>> out;
    for (const auto& o : level.Objects)
        if (auto t = std::dynamic_pointer_cast<T>(o)) out.push_back(t);
    return out;
}

// Works like AllOf on the list of foes. A foe entered in that list twice also comes back twice.
template <class T>
std::vector<std::shared_ptr<T>> FoesOf(const Level& level) {
    std::vector<std::shared_ptr<T>> out;
    for (const auto& f : level.Foes)
        if (auto t = std::dynamic_pointer_cast<T>(f)) out.push_back(t);
    return out;
}

// Sets only what the room rules look up; the depth, parallax and animation values keep their
// defaults unless a test changes them.
std::shared_ptr<SceneryProp> Prop(const std::string& kind, fw::Vector2 at) {
    auto prop = std::make_shared<SceneryProp>();
    prop->Kind = kind;
    prop->Position = at;
    return prop;
}

class RoomObjectsSetupTest : public LevelSetupTest {};

// The first terminal room has its terminal with the flag on or off, the second only with the flag
// on, and a plain room has none.
TEST_F(RoomObjectsSetupTest, TerminalRoomsGetOneTerminalInEitherConfiguration) {
    struct Case {
        const char* room;
        bool developmentFlag;
        int terminals;
    };
    const Case cases[] = {{levelname::LevelNameTerminalRoom, true, 1},
                          {levelname::LevelNameTerminalRoom, false, 1},
                          {levelname::LevelNameTerminalRoomB, true, 1},
                          {levelname::LevelNameTerminalRoomB, false, 0},
                          {"mossy_steps.tmx", false, 0}};
    for (const Case& c : cases) {
        // A terminal from the row before would otherwise still be in the list and spoil the count.
        level_.Objects.clear();
        MainGame::DevelopmentFlag = c.developmentFlag;
        LevelSetup::Run(Room(c.room));
        const auto terminals = AllOf<TextTerminal>(level_);
        ASSERT_EQ(static_cast<int>(terminals.size()), c.terminals) << c.room << " flag " << c.developmentFlag;
        if (!terminals.empty()) {
            EXPECT_EQ(terminals[0]->Position, fw::Vector2(388.0f, 324.0f));
            EXPECT_FALSE(terminals[0]->Persist);  // the editor never writes it into the file
            EXPECT_EQ(terminals[0]->Kind, kind::KindTextTerminal);
        }
    }
}

// Each room watches for one item number. Owning 3 empties a place in the first room alone, owning
// 5 in the second alone, and 0 matches neither. One of the two pickups goes, so the rule must not
// clear them all.
TEST_F(RoomObjectsSetupTest, ShopItemsLeaveOnceTheirItemIsOwned) {
    for (int owned : {0, 3, 5}) {
        for (const char* room : {levelname::LevelNameShopItem3Room, levelname::LevelNameShopItem5Room}) {
            level_.Objects = {std::make_shared<ItemPickup>(fw::Vector2(0.0f, 0.0f)),
                              std::make_shared<ItemPickup>(fw::Vector2(64.0f, 0.0f))};
            Progress().AcquiredItems = {owned};
            LevelSetup::Run(Room(room));
            // The room is a plain character pointer; turning one side into a string makes this
            // compare the text and not the addresses.
            const bool gone = (room == std::string(levelname::LevelNameShopItem3Room) && owned == 3) ||
                              (room == std::string(levelname::LevelNameShopItem5Room) && owned == 5);
            EXPECT_EQ(CountOf<ItemPickup>(level_), gone ? 1 : 2) << room << " owning " << owned;
        }
    }
}

// Follows the flight through three entries: at 10 with a capsule, again at 11, and at 10 with no
// capsule in the room.
TEST_F(RoomObjectsSetupTest, TheFlightStartsOnceAndRidesTheCapsule) {
    auto capsule = std::make_shared<TransportCapsule>(fw::Vector2(1000.0f, 300.0f));
    level_.Objects = {capsule};
    Progress().StoryProgress = 10;
    LevelSetup::Run(Room(levelname::LevelNameFlightRoom));
    Player& player = *MainGame::PlayerInstance;
    EXPECT_TRUE(MainGame::FlightSequenceInstance->IsActive);
    EXPECT_TRUE(capsule->Open);
    // The place is worked out from the capsule, 32 to the right and 20 down: (1000, 300) gives
    // (1032, 320).
    EXPECT_EQ(player.Position, fw::Vector2(1032.0f, 320.0f));
    EXPECT_TRUE(player.Scripted);
    EXPECT_EQ(player.Facing, -1);
    EXPECT_EQ(Progress().StoryProgress, 11);

    // Loaded again at 11 nothing starts; without a capsule the story waits at 10.
    MainGame::FlightSequenceInstance->IsActive = false;
    LevelSetup::Run(Room(levelname::LevelNameFlightRoom));
    EXPECT_FALSE(MainGame::FlightSequenceInstance->IsActive);
    level_.Objects.clear();
    Progress().StoryProgress = 10;
    // A place that setup would not choose by itself, so finding the player there afterwards proves
    // that he was not moved. The flight still becomes active without a capsule; it is the ride and
    // the step to 11 that need one.
    player.Position = fw::Vector2(5.0f, 5.0f);
    LevelSetup::Run(Room(levelname::LevelNameFlightRoom));
    EXPECT_TRUE(MainGame::FlightSequenceInstance->IsActive);
    EXPECT_EQ(Progress().StoryProgress, 10);
    EXPECT_EQ(player.Position, fw::Vector2(5.0f, 5.0f));
}

// Covers the two sides of the core's fall: at 69 the room gets its summon spot and at 70 it gets
// none but has its scenery changed.
TEST_F(RoomObjectsSetupTest, WarpRoom8SummonsAtTheCoresFallAndShowsItsLateSceneryAfter) {
    Progress().StoryProgress = 69;
    LevelSetup::Run(Room(levelname::LevelNameWarpRoom8));
    ASSERT_EQ(CountOf<NpcSummonSpot>(level_), 1);
    EXPECT_EQ(AllOf<NpcSummonSpot>(level_)[0]->Position, fw::Vector2(1660.0f, 1280.0f));

    level_.Objects.clear();
    auto light = Prop(kind::KindScenery012, fw::Vector2(1.0f, 1.0f));
    // Both animation values start away from 0, so the zeros checked later show that setup stopped
    // the light and put it back on its first frame.
    light->FramesPerSecond = 9.0f;
    light->Frame = 3;
    // The kind has extra text after the known part, since the rule has to find this prop by a part
    // of its name. Depth and parallax are given unusual values to show that they pass to the
    // replacement.
    auto replaced = Prop(std::string(kind::KindPartReplacedProp) + "-lamp", fw::Vector2(300.0f, 200.0f));
    replaced->Depth = 33.5f;
    replaced->Parallax = fw::Vector2(0.25f, 0.5f);
    // Of these seven, four kinds are dropped (006, 007, 008 and 010), the light and 013 stay, and
    // the replaced prop is taken out with its substitute added: 7 - 4 - 1 + 1 = 3.
    level_.Scenery = {Prop(kind::KindScenery006, {}), replaced,
                      Prop(kind::KindScenery007, {}), light,
                      Prop(kind::KindScenery008, {}), Prop(kind::KindScenery010, {}),
                      Prop(kind::KindScenery013, {})};
    Progress().StoryProgress = 70;
    LevelSetup::Run(Room(levelname::LevelNameWarpRoom8));
    EXPECT_EQ(CountOf<NpcSummonSpot>(level_), 0);
    ASSERT_EQ(level_.Scenery.size(), 3u);
    EXPECT_EQ(level_.Scenery[0], light);
    EXPECT_EQ(light->FramesPerSecond, 0.0f);
    EXPECT_EQ(light->Frame, 0);
    EXPECT_EQ(level_.Scenery[1]->Kind, kind::KindScenery013);
    const auto& swapped = level_.Scenery[2];  // the replacement goes to the end of the list
    EXPECT_EQ(swapped->Kind, kind::KindScenery005);
    EXPECT_EQ(swapped->Position, fw::Vector2(300.0f, 200.0f));
    EXPECT_EQ(swapped->Depth, 33.5f);
    EXPECT_EQ(swapped->Parallax, fw::Vector2(0.25f, 0.5f));
}

TEST_F(RoomObjectsSetupTest, CollapseAndFinaleRooms) {
    LevelSetup::Run(Room(levelname::LevelNameCollapse));
    const auto strips = AllOf<InvisibleFloorStrip>(level_);
    ASSERT_EQ(strips.size(), 1u);
    EXPECT_EQ(strips[0]->Position, fw::Vector2(768.0f, 640.0f));
    EXPECT_EQ(strips[0]->Size, fw::Vector2(384.0f, 64.0f));
    const auto scenes = FoesOf<CollapseSequence>(level_);
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(level_.Foes[0], scenes[0]);  // the dialogue that starts it looks at the first foe
    EXPECT_EQ(scenes[0]->Position, fw::Vector2(956.0f, 464.0f));

    // Raised first, so that the finale has something to lower.
    MainGame::SceneFlag = true;
    LevelSetup::Run(Room(levelname::LevelNameFinale));
    EXPECT_FALSE(MainGame::SceneFlag);
    EXPECT_TRUE(MainGame::PlayerInstance->ControlsLocked);
    ASSERT_EQ(MainGame::CutsceneSprites.size(), 3u);
    // The three sprites come in order with kinds 2, 3 and 4.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(MainGame::CutsceneSprites[static_cast<size_t>(i)]->Kind, i + 2);
}

// The credits' script sinks the player: he is left out of the frame's updates, not held in a pose
// while his own physics runs.
TEST_F(RoomObjectsSetupTest, TheCreditsRoomSuspendsThePlayer) {
    LevelSetup::Run(Room(levelname::LevelNameCredits));
    EXPECT_TRUE(MainGame::PlayerInstance->Suspended);
    EXPECT_FALSE(MainGame::PlayerInstance->Frozen);
}

TEST_F(RoomObjectsSetupTest, JukeboxChargeAndLiftRooms) {
    LevelSetup::Run(Room(levelname::LevelNameJukeboxRoom));
    ASSERT_EQ(CountOf<Jukebox>(level_), 1);
    EXPECT_EQ(AllOf<Jukebox>(level_)[0]->Position, fw::Vector2(832.0f, 512.0f));

    // The charge is placed whether or not it has gone off; the flag only picks the frame it shows,
    // 8 afterwards and 0 before.
    for (bool exploded : {false, true}) {
        level_.Objects.clear();
        Progress().StoryFlag11 = exploded;
        LevelSetup::Run(Room(levelname::LevelNameChargeRoom));
        const auto charges = AllOf<ExplosiveCharge>(level_);
        ASSERT_EQ(charges.size(), 1u);
        EXPECT_EQ(charges[0]->Position, fw::Vector2(512.0f, 512.0f));
        EXPECT_EQ(charges[0]->Frame, exploded ? 8 : 0);
    }

    for (const char* room :
         {levelname::LevelNameLoweredLiftRoom, levelname::LevelNameRaisedLiftRoom, "mossy_steps.tmx"}) {
        // The beam begins at 500, which neither lift room produces. The lowered room sets it to
        // start plus range, 400 + 150 = 550, the raised one to start minus range, 400 - 150 = 250,
        // and a plain room leaves it at 500.
        auto beam = std::make_shared<BeamEmitter>(fw::Vector2(100.0f, 500.0f));
        beam->Start = fw::Vector2(100.0f, 400.0f);
        beam->Range = 150;
        level_.Objects = {beam};
        LevelSetup::Run(Room(room));
        const float expected = room == std::string(levelname::LevelNameLoweredLiftRoom)  ? 550.0f
                               : room == std::string(levelname::LevelNameRaisedLiftRoom) ? 250.0f
                                                                                         : 500.0f;
        EXPECT_EQ(beam->Position.Y, expected) << room;
    }
}

// The rows pair the last value before a fight with the first one after it, such as 28 and 29. When
// the boss is placed, the pickup already in the room is gone as well; after the fight the room
// keeps it.
TEST_F(BossRoomSetupTest, BossesJoinOnlyBeforeTheirFight) {
    struct Case {
        const char* room;
        int progress;
        bool boss;
    };
    const Case cases[] = {
        {levelname::LevelNameForgeWardenRoom, 28, true}, {levelname::LevelNameForgeWardenRoomAlt, 29, false},
        {levelname::LevelNameGateBossRoom, 48, true},    {levelname::LevelNameGateBossRoomAlt, 49, false},
        {levelname::LevelNameChainedMawRoom, 55, true},  {levelname::LevelNameChainedMawRoomAlt, 56, false},
        {levelname::LevelNameDeepWardenRoom, 62, true},  {levelname::LevelNameDeepWardenRoomAlt, 63, false},
    };
    for (const Case& c : cases) {
        level_.Objects = {std::make_shared<ItemPickup>(fw::Vector2(0.0f, 0.0f))};
        level_.Foes.clear();
        // Emptied for each row, so that a boss found on the HUD was put there by this run.
        MainGame::HudInstance->Boss.reset();
        Progress().StoryProgress = c.progress;
        LevelSetup::Run(Room(c.room));
        const std::string room = c.room;
        // The deep warden stands in the list twice: the foe loop runs it twice a frame.
        const size_t entries = room == levelname::LevelNameDeepWardenRoom ? 2u : 1u;
        EXPECT_EQ(level_.Foes.size(), c.boss ? entries : 0u) << room << " at " << c.progress;
        EXPECT_EQ(CountOf<ItemPickup>(level_), c.boss ? 0 : 1) << room << " at " << c.progress;
        // Rows without a boss end here; so does a row whose boss did not appear, because the next
        // line reads the first foe.
        if (!c.boss || level_.Foes.empty()) continue;
        const auto& boss = level_.Foes[0];
        if (room == levelname::LevelNameForgeWardenRoom) {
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
            // Both entries must be the same object, so that there is one warden with one health
            // and not two of them.
            EXPECT_EQ(level_.Foes[1], boss);
            EXPECT_EQ(boss->Position, fw::Vector2(748.0f, 530.0f));
            EXPECT_EQ(MainGame::HudInstance->Boss, boss);
            EXPECT_EQ(MainGame::HudInstance->BossName, text::TextDeepWardenTitle);
            EXPECT_EQ(MainGame::HudInstance->BossMaxHealth, 300.0f);
        }
    }
}

// The gates are part of the room and come at 48 and at 49, while the boss comes only at 48. The
// gate at 840 is laid first and the one at 1544 second, which is the order the checks index.
TEST_F(BossRoomSetupTest, TheGateBossGetsItsTwoArenaGatesAndTheyStayAfterTheFight) {
    for (int progress : {48, 49}) {
        level_.Objects.clear();
        level_.Foes.clear();
        Progress().StoryProgress = progress;
        LevelSetup::Run(Room(levelname::LevelNameGateBossRoom));
        const auto gates = AllOf<ArenaGate>(level_);
        ASSERT_EQ(gates.size(), 2u) << progress;
        EXPECT_EQ(gates[0]->Position, fw::Vector2(840.0f, 576.0f));
        EXPECT_EQ(gates[1]->Position, fw::Vector2(1544.0f, 576.0f));
        const auto bosses = FoesOf<GateBoss>(level_);
        ASSERT_EQ(bosses.size(), progress == 48 ? 1u : 0u);
        if (progress == 48) {
            // The boss must hold the very gate objects that stand in the level; copies at the same
            // places would not be the ones the player meets.
            EXPECT_EQ(bosses[0]->LeftGate, gates[0]);
            EXPECT_EQ(bosses[0]->RightGate, gates[1]);
            EXPECT_EQ(bosses[0]->Health, 750);
        }
    }
}

// Tried at the beginning and near the end of the story, since this furniture must not depend on
// the fight. The second room of each pass runs with whatever story value the first one left.
TEST_F(BossRoomSetupTest, FixedFurnitureOfTheBeamAndDeepBossRoomsComesOnEveryEntry) {
    for (int progress : {0, 70}) {
        // A moving belt, 3 along X, so that a standstill after the run is seen to come from setup.
        auto belt = std::make_shared<ConveyorBlock>(false, fw::Vector2(0.0f, 0.0f), fw::Vector2(3.0f, 0.0f),
                                                    fw::Vector2(128.0f, 32.0f));
        level_.Objects = {belt};
        Progress().StoryProgress = progress;
        LevelSetup::Run(Room(levelname::LevelNameChainedMawRoom));
        EXPECT_EQ(belt->Parameter, fw::Vector2(0.0f, 0.0f));
        const auto props = AllOf<TriggeredAnimProp>(level_);
        ASSERT_EQ(props.size(), 3u);
        EXPECT_EQ(props[0]->Position, fw::Vector2(772.0f, 0.0f));
        EXPECT_EQ(props[2]->Position, fw::Vector2(1156.0f, 0.0f));

        // Takes out the belt and props of the first room before the second is entered with the
        // same level.
        level_.Objects.clear();
        LevelSetup::Run(Room(levelname::LevelNameDeepWardenRoom));
        const auto platforms = AllOf<RotatingPlatform>(level_);
        ASSERT_EQ(platforms.size(), 6u);
        for (size_t k = 0; k < platforms.size(); ++k) {
            // Six platforms share one centre at steps of 60 degrees, 0 to 300, which closes the
            // circle evenly.
            EXPECT_EQ(platforms[k]->Angle, 60.0f * static_cast<float>(k));
            EXPECT_EQ(platforms[k]->Centre, fw::Vector2(872.0f, 450.0f));
            EXPECT_EQ(platforms[k]->Parameter.X, 0.0f);  // they do not turn
        }
    }
}

// The entry decides how the ride begins. Coming in at 90, the descent floor starts at -450 with Y
// motion 1 and the ascent floor at 400 with Y motion -1; entry 3 lays a floor that rests at the
// origin. The encounter room entered at 1 also sets its boss encounter and moves and locks the
// player.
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
        // Starts on because the rooms differ here: the encounter room must leave it on, the others
        // must turn it off.
        channel->On = true;
        level_.Objects = {channel};
        // These rooms take the entry from this static, so it has to be set before the run.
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
            const bool lifted = room == levelname::LevelNameAscentRoom;
            EXPECT_EQ(MainGame::PlayerInstance->Position,
                      lifted ? fw::Vector2(400.0f, 720.0f) : fw::Vector2(1.0f, 2.0f));
        }
    }
}

// The first room always gets its platform here. The second gets one only for entry 9, with the
// player set near it, 32 to the right and 60 higher, and locked for the ride; entry 4 gives no
// platform.
TEST_F(BossRoomSetupTest, SplitterRoomsPlaceTheirPlatforms) {
    LevelSetup::Run(Room(levelname::LevelNameSplitterRoom));
    auto platforms = AllOf<SplittingObject>(level_);
    ASSERT_EQ(platforms.size(), 1u);
    EXPECT_EQ(platforms[0]->Position, fw::Vector2(576.0f, 448.0f));
    EXPECT_FALSE(platforms[0]->Exhaust);

    for (int entry : {9, 4}) {
        level_.Objects.clear();
        // Put back before each run, so that the check after the loop speaks of the second pass
        // alone.
        MainGame::PlayerInstance->Position = fw::Vector2(0.0f, 0.0f);
        MainGame::PlayerInstance->ControlsLocked = false;
        LevelSetup::Run(Room(levelname::LevelNameSplitterRoomB), entry);
        platforms = AllOf<SplittingObject>(level_);
        ASSERT_EQ(platforms.size(), entry == 9 ? 1u : 0u);
        if (entry != 9) continue;
        EXPECT_EQ(platforms[0]->Position, fw::Vector2(64.0f, 448.0f));
        EXPECT_EQ(platforms[0]->Target.X, 768.0f);
        EXPECT_EQ(MainGame::PlayerInstance->Position, fw::Vector2(96.0f, 388.0f));
        EXPECT_TRUE(MainGame::PlayerInstance->ControlsLocked);
    }
    // Holds for entry 4, the last one tried: without the ride the player stays where he was.
    EXPECT_EQ(MainGame::PlayerInstance->Position, fw::Vector2(0.0f, 0.0f));
}

TEST_F(BossRoomSetupTest, CoreBossAndFinalBossArenasAreBuiltOnEveryEntry) {
    Player& player = *MainGame::PlayerInstance;
    player.Position = fw::Vector2(300.0f, 500.0f);
    player.Health = 12;
    LevelSetup::Run(Room(levelname::LevelNameCoreBossRoom));
    // Only the height changes, by 32: 500 becomes 468, and X stays 300.
    EXPECT_EQ(player.Position, fw::Vector2(300.0f, 468.0f));
    EXPECT_TRUE(player.ControlsLocked);
    EXPECT_EQ(player.ActivityTimer, 250);
    EXPECT_EQ(Progress().HealthAtLevelStart, 12);
    EXPECT_EQ(CountOf<ArenaBackdrop>(level_), 1);
    const auto platforms = AllOf<SplittingObject>(level_);
    ASSERT_EQ(platforms.size(), 5u);
    // The targets expected for the five platforms, in the order in which setup adds them: one at
    // 800, then two pairs at 640 and 960.
    const float stops[] = {800.0f, 640.0f, 640.0f, 960.0f, 960.0f};
    for (size_t i = 0; i < platforms.size(); ++i) EXPECT_EQ(platforms[i]->Target.X, stops[i]) << i;
    ASSERT_EQ(FoesOf<CoreBoss>(level_).size(), 1u);
    EXPECT_EQ(level_.Foes[0]->Position, fw::Vector2(192.0f, -1280.0f));

    // The same level is used for the second arena, so the first one's platforms and boss have to
    // go before anything is counted.
    level_.Objects.clear();
    level_.Foes.clear();
    Progress().StoryProgress = 70;
    LevelSetup::Run(Room(levelname::LevelNameFinalBossRoomAlt));
    EXPECT_EQ(Progress().StoryProgress, 70);  // no developer progress in this room
    EXPECT_EQ(player.Position, fw::Vector2(608.0f, 64.0f));
    EXPECT_EQ(player.ActivityTimer, 400);
    const auto pillars = AllOf<PillarPlatform>(level_);
    ASSERT_EQ(pillars.size(), 9u);
    for (size_t i = 0; i < pillars.size(); ++i) {
        EXPECT_EQ(pillars[i]->Column, static_cast<int>(i) + 1);
        // Nine pillars, 128 apart, run from X 64 to 64 + 128 * 8 = 1088, with columns numbered
        // from 1 and not from 0.
        EXPECT_EQ(pillars[i]->Position, fw::Vector2(64.0f + 128.0f * static_cast<float>(i), 896.0f));
    }
    EXPECT_EQ(CountOf<TimedTableSpawner>(level_), 1);
    EXPECT_EQ(CountOf<SlidingMechanism>(level_), 2);
    ASSERT_EQ(FoesOf<FinalFortress>(level_).size(), 1u);
    EXPECT_EQ(level_.Foes[0]->Position, fw::Vector2(640.0f, -1280.0f));
}

// A row gives the full outcome for one story value. 20 is before the fight: the value goes to 35
// and the boss comes. 37 goes back to 36 without a boss. At 50 the talkers stay while the plain
// simple character and two props leave, at 51 the talkers go too, and 45 changes neither the value
// nor the props.
TEST_F(BossRoomSetupTest, SecondGateBossRoomByProgress) {
    struct Case {
        int progress;
        int expected;
        bool boss;
        int props;    // of the three: two in the cleared boxes, one outside
        int simple;   // simple characters left
        int talking;  // talking characters of looks 13 and 15 left
    };
    const Case cases[] = {{20, 35, true, 3, 1, 0},
                          {37, 36, false, 3, 1, 0},
                          {50, 50, false, 1, 0, 2},
                          {51, 51, false, 1, 0, 0},
                          {45, 45, false, 3, 1, 0}};
    for (const Case& c : cases) {
        level_.Objects = {Talker(13), Talker(15), std::make_shared<SimpleNpc>(fw::Vector2(0.0f, 0.0f)), Signpost()};
        // The first two props lie in the boxes that get cleared. The third is only 25 to the right
        // of the first and must survive, so it checks that a box is not too wide.
        level_.Scenery = {Prop("a", {880.0f, 280.0f}), Prop("b", {1130.0f, 302.0f}), Prop("c", {905.0f, 280.0f})};
        level_.Foes.clear();
        // Wiped so that script 666 below can only come from this run.
        DialogueScripts::LastScriptId = 0;
        Progress().StoryProgress = c.progress;
        LevelSetup::Run(Room(levelname::LevelNameGateBossBRoom));
        EXPECT_EQ(Progress().StoryProgress, c.expected) << c.progress;
        EXPECT_EQ(FoesOf<GateBossB>(level_).size(), c.boss ? 1u : 0u) << c.progress;
        EXPECT_EQ(static_cast<int>(level_.Scenery.size()), c.props) << c.progress;
        // Signposts are simple characters too and would be counted with them, so they are taken
        // off here and checked by themselves on the next line.
        EXPECT_EQ(CountOf<SimpleNpc>(level_) - SignpostsOf(level_), c.simple) << c.progress;
        EXPECT_EQ(SignpostsOf(level_), 1) << c.progress << ": the signpost stays when the characters go";
        EXPECT_EQ(CountOf<TalkingNpc>(level_), c.talking) << c.progress;
        if (c.boss) {
            EXPECT_EQ(DialogueScripts::LastScriptId, 666);
            EXPECT_EQ(DialogueScripts::LastPosition, fw::Vector2(564.0f, 400.0f));
        }
    }
}

// Three entries in a row: at 20 the turret is armed and the story goes to 32, at 32 the same scene
// plays again, and at 33 the turret is there but switched off.
TEST_F(BossRoomSetupTest, TheTurretFightsOnlyTheFirstTime) {
    // A foe already in the room shows the other difference: he stays while the fight is on and is
    // removed once it is over.
    level_.Foes = {std::make_shared<HoppingGunner>(fw::Vector2(0.0f, 0.0f))};
    Progress().StoryProgress = 20;
    LevelSetup::Run(Room(levelname::LevelNameTurretRoom));
    auto turrets = AllOf<ProjectileTurret>(level_);
    ASSERT_EQ(turrets.size(), 1u);
    EXPECT_EQ(turrets[0]->Enabled, 1);
    EXPECT_EQ(turrets[0]->Position, fw::Vector2(3000.0f, 512.0f));
    EXPECT_EQ(Progress().StoryProgress, 32);
    EXPECT_TRUE(MainGame::PlayerInstance->ControlsLocked);
    EXPECT_EQ(DialogueScripts::LastScriptId, 670);
    EXPECT_EQ(level_.Foes.size(), 1u);

    // Continued during the keeper's warning (a slot saved at 32), the room plays it again: with the
    // warning passed, the room's level script would hold the player at its far end for good.
    level_.Objects.clear();
    // The first entry left 670 here, so without this the replay could not be told from the old
    // value.
    DialogueScripts::LastScriptId = 0;
    LevelSetup::Run(Room(levelname::LevelNameTurretRoom));
    turrets = AllOf<ProjectileTurret>(level_);
    ASSERT_EQ(turrets.size(), 1u);
    EXPECT_EQ(turrets[0]->Enabled, 1);
    EXPECT_EQ(Progress().StoryProgress, 32);
    EXPECT_EQ(DialogueScripts::LastScriptId, 670);
    EXPECT_EQ(level_.Foes.size(), 1u);

    // The turret of the entry before would otherwise be counted, and read first, in place of the
    // new one.
    level_.Objects.clear();
    Progress().StoryProgress = 33;
    LevelSetup::Run(Room(levelname::LevelNameTurretRoom));  // past the warning the fight is over
    turrets = AllOf<ProjectileTurret>(level_);
    ASSERT_EQ(turrets.size(), 1u);
    EXPECT_EQ(turrets[0]->Enabled, 0);
    EXPECT_TRUE(level_.Foes.empty());
}

// At 43 the ambush has not been sprung and the look-17 character stays. At 44 all 20 of them leave
// but only some return as foes, and the number varies, so anything from 4 to 16 passes.
TEST_F(BossRoomSetupTest, TheAmbushTurnsAboutHalfItsCharactersIntoFoes) {
    Progress().StoryProgress = 43;
    level_.Objects = {Talker(17)};
    LevelSetup::Run(Room(levelname::LevelNameAmbushRoom));
    EXPECT_EQ(CountOf<TalkingNpc>(level_), 1);
    EXPECT_EQ(Progress().StoryProgress, 43);

    Progress().StoryProgress = 44;
    level_.Objects.clear();
    // The step number is used as the height, and even steps are the look-17 characters. A foe with
    // an even Y therefore stands where one of them did, and an odd Y would mean that a look-3 had
    // been turned.
    for (int i = 0; i < 40; ++i) level_.Objects.push_back(Talker(i % 2 == 0 ? 17 : 3, static_cast<float>(i)));
    LevelSetup::Run(Room(levelname::LevelNameAmbushRoom));
    EXPECT_EQ(CountOf<TalkingNpc>(level_), 20);  // only the other characters stay
    for (const auto& n : AllOf<TalkingNpc>(level_)) EXPECT_EQ(n->Look, 3);
    const auto foes = FoesOf<HoppingGunner>(level_);
    // Equal sizes mean that every foe in the level is a hopping gunner.
    EXPECT_EQ(foes.size(), level_.Foes.size());
    EXPECT_GT(foes.size(), 3u);
    EXPECT_LT(foes.size(), 17u);
    for (const auto& f : foes) EXPECT_EQ(static_cast<int>(f->Position.Y) % 2, 0);  // where a look-17 stood
}

}  // namespace
}  // namespace game
