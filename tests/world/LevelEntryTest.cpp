/*
 * Checks where the player stands and how he is set up after entering a room by an entry number,
 * and which level file a story value swaps in. Most tests build a room in memory with just the
 * objects a case needs and go through Arrive, so a player left at the start cell means that no
 * object took the entry. Drops go another way: LevelSetup runs on the level and player held in
 * MainGame's statics, then PlaceAtDropEntrance places him. StoryVariant works on names alone and
 * may also change the entry number passed to it.
 */
#include <gtest/gtest.h>

#include "level/CollisionValues.h"
#include "level/Level.h"
#include "level/LevelTestSupport.h"
#include "names/LevelNames.h"
#include "names/StoryBeat.h"
#include "objects/features/WarpStation.h"
#include "objects/structures/Elevator.h"
#include "objects/structures/LevelDoor.h"
#include "objects/structures/LevelExitZone.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "rooms/LevelSetup.h"
#include "shell/MainGame.h"
#include "world/LevelEntry.h"

namespace game {
namespace {

// A 20 x 12 room with its start cell at column 3, row 5, i.e. (192, 320).
std::shared_ptr<Level> RoomWithEntries() {
    auto level = std::make_shared<Level>();
    level->Name = "room.tmx";
    level->Collision = CollisionGrid(12, 20);
    // The row comes first, so 5, 3 is x = 3 x 64 and y = 5 x 64.
    level->Collision.Set(5, 3, collision::StartCell);
    // The playfield is set by hand. Its width gives the right edge of 1280 and the middle column
    // 10 that the door and exit cases below count on.
    level->PlayfieldColumn = 0;
    level->PlayfieldWidth = 20;
    level->PlayfieldHeight = 12;
    return level;
}

std::shared_ptr<LevelExitZone> Exit(Level& level, int id, fw::Vector2 at, int side = 0) {
    auto zone = std::make_shared<LevelExitZone>(id, "next.tmx", at);
    // The expected places build on this size: 192 is the way down past a zone, and 128 is 192 less
    // a height of 64.
    zone->Size = fw::Vector2(64.0f, 192.0f);
    // Side 0 leaves the choice of side to the zone's position in the room.
    zone->Side = side;
    level.Objects.push_back(zone);
    return zone;
}

const fw::Vector2 StartCell(192.0f, 320.0f);

fw::Vector2 Arrive(Level& level, int entryId, Player& player) {
    // The start cell has to come first as the fallback; run second, it would overwrite the place
    // the entry gave.
    LevelEntry::PlaceAtStartCell(level, player);
    LevelEntry::PlaceAtEntry(level, player, entryId);
    return player.Position;
}

TEST(LevelEntryTest, TheLastStartCellInRowMajorOrderWinsAndNoneKeepsThePosition) {
    auto level = RoomWithEntries();
    level->Collision.Set(7, 1, collision::StartCell);  // a later row, an earlier column
    Player player;
    LevelEntry::PlaceAtStartCell(*level, player);
    // Column 1 and row 7 give 64, 448. The cell at row 5 is still in the grid and loses to the
    // later one.
    EXPECT_EQ(player.Position, fw::Vector2(64.0f, 448.0f));
    Level empty;
    empty.Collision = CollisionGrid(4, 4);
    player.Position = fw::Vector2(5.0f, 6.0f);
    LevelEntry::PlaceAtStartCell(empty, player);
    EXPECT_EQ(player.Position, fw::Vector2(5.0f, 6.0f));
}

TEST(LevelEntryTest, WarpEntryDropsOntoTheFirstStationOrStaysAtTheStartCell) {
    auto level = RoomWithEntries();
    Player player;
    // With no station in the room yet, the warp entry changes nothing.
    EXPECT_EQ(Arrive(*level, LevelEntry::EntryWarp, player), StartCell);
    EXPECT_FALSE(player.Warping);
    level->Objects.push_back(std::make_shared<WarpStation>(fw::Vector2(640.0f, 500.0f)));
    level->Objects.push_back(std::make_shared<WarpStation>(fw::Vector2(900.0f, 500.0f)));
    // A left-over value, so that the reset to 0 below can be seen.
    player.ActivityTimer = 77;
    // He takes the first station's X but starts 64 units above the room's top; the station's own
    // position goes into WarpTarget as the end of the drop.
    EXPECT_EQ(Arrive(*level, LevelEntry::EntryWarp, player), fw::Vector2(640.0f, -64.0f));
    EXPECT_TRUE(player.Warping);
    EXPECT_EQ(player.WarpTarget, fw::Vector2(640.0f, 500.0f));
    EXPECT_EQ(player.ActivityTimer, 0);
}

TEST(LevelEntryTest, PairedExitsPlaceOddEntriesAboveAndEvenEntriesBelowThePartner) {
    auto level = RoomWithEntries();
    // A pair is an even id and the odd one after it: 30 with 31, 36 with 37. An odd entry looks
    // for the id one below its own, an even entry for the id one above. Both places keep 4 units
    // clear of the partner: 68 above its top is 64 plus 4, and below it is the height of 192 plus
    // 4.
    Exit(*level, 30, fw::Vector2(320.0f, 640.0f));
    Exit(*level, 37, fw::Vector2(800.0f, 100.0f));
    struct Case {
        int entry;
        fw::Vector2 expected;
    };
    const Case cases[] = {
        {31, {320.0f, 640.0f - 68.0f}},          // partner 30, from below: above it
        {36, {800.0f, 100.0f + 192.0f + 4.0f}},  // partner 37: below it
        {33, StartCell},                         // partner 32 missing
    };
    for (const Case& c : cases) {
        Player player;
        EXPECT_EQ(Arrive(*level, c.entry, player), c.expected) << c.entry;
        // He climbs only when a partner was found; the fallback to the start cell must leave the
        // flag unset.
        EXPECT_EQ(player.Climbing, c.expected != StartCell) << c.entry;
    }
}

TEST(LevelEntryTest, ElevatorEntriesPutTheCarAtAStopHeadingForTheNext) {
    struct Case {
        int entry, at, to;
    };
    // Each two entries serve one stretch between neighbouring stops: 50 and 51 the one between
    // stops 0 and 1, 52 and 53 the one between 1 and 2. The even entry starts at the lower stop
    // number and the odd one at the higher, so 53 puts the car at stop 2 heading for 1.
    const Case cases[] = {{50, 0, 1}, {51, 1, 0}, {52, 1, 2}, {53, 2, 1}};
    for (const Case& c : cases) {
        auto level = RoomWithEntries();
        auto lift = std::make_shared<Elevator>(fw::Vector2(0.0f, 0.0f));
        lift->Stops = {fw::Vector2(500.0f, 700.0f), fw::Vector2(500.0f, 400.0f), fw::Vector2(500.0f, 100.0f)};
        level->Objects.push_back(lift);
        Player player;
        const fw::Vector2 at = lift->Stops[static_cast<size_t>(c.at)];
        // The player is set from the stop, not from where the car was built: 32 to the right of it
        // and 64 above.
        EXPECT_EQ(Arrive(*level, c.entry, player), at + fw::Vector2(32.0f, -64.0f)) << c.entry;
        EXPECT_EQ(lift->Position, at) << c.entry;
        EXPECT_EQ(lift->TargetStop, c.to) << c.entry;
        EXPECT_EQ(lift->Target, lift->Stops[static_cast<size_t>(c.to)]) << c.entry;
        EXPECT_EQ(lift->State, 2);
        EXPECT_EQ(lift->StateTimer, 1000.0f);
        EXPECT_TRUE(player.Scripted);
    }
    auto level = RoomWithEntries();
    Player player;
    // Without an elevator in the room the entry falls back to the start cell.
    EXPECT_EQ(Arrive(*level, 52, player), StartCell);
}

TEST(LevelEntryTest, DoorsPlaceByParallaxAndCloseBehindThePlayer) {
    auto level = RoomWithEntries();  // playfield right edge at 20 x 64 = 1280
    auto near = std::make_shared<LevelDoor>(5, "a.tmx", fw::Vector2(1040.0f, 300.0f), fw::Vector2(128.0f, 192.0f));
    near->Parallax = fw::Vector2(0.5f, 0.0f);
    auto far = std::make_shared<LevelDoor>(6, "b.tmx", fw::Vector2(1480.0f, 300.0f), fw::Vector2(128.0f, 192.0f));
    far->Parallax = fw::Vector2(0.5f, 0.0f);
    level->Objects.push_back(near);
    level->Objects.push_back(far);
    Player player;
    // Parallax shifts a door against the room, so the player is not put at its stored X: half of
    // 400 comes off, which gives 840.
    EXPECT_EQ(Arrive(*level, 5, player), fw::Vector2(1040.0f - 400.0f * 0.5f, 300.0f));
    EXPECT_EQ(near->AnimationRow, 28);
    EXPECT_EQ(near->Door.Frame, 11);
    EXPECT_TRUE(near->Closing);
    // Only the door that carries the entry's id closes.
    EXPECT_FALSE(far->Closing);
    // For the far door the amount comes from the room's right edge: 1280 less 704 is 576, half of
    // it is 288, and 1480 less 288 is 1192.
    EXPECT_EQ(Arrive(*level, 6, player), fw::Vector2(1480.0f - (1280.0f - 704.0f) * 0.5f, 300.0f));
    EXPECT_EQ(Arrive(*level, 7, player), StartCell);  // nobody carries 7
}

TEST(LevelEntryTest, ExitZonesOverrideDoorsAndFaceByTheirSideOrPosition) {
    struct Case {
        int side;
        float x;
        fw::Vector2 expected;
        int facing;
    };
    // The first two zones stand in the half of the room where position alone would give the
    // opposite facing, so they show that a side overrides it. He is put 64 units from the zone's X
    // towards the way he faces.
    const Case cases[] = {
        {1, 1100.0f, {1100.0f + 64.0f, 500.0f + 128.0f}, 1},
        {-1, 100.0f, {100.0f - 64.0f, 500.0f + 128.0f}, -1},
        {0, 100.0f, {100.0f + 64.0f, 500.0f + 128.0f}, 1},     // left of column 10: walks in rightwards
        {0, 1100.0f, {1100.0f - 64.0f, 500.0f + 128.0f}, -1},  // right of it: leftwards
    };
    for (const Case& c : cases) {
        auto level = RoomWithEntries();
        // A door with the same id stands at Y 300. Had it won, the player would be at that height
        // and not at 628.
        level->Objects.push_back(
            std::make_shared<LevelDoor>(9, "a.tmx", fw::Vector2(640.0f, 300.0f), fw::Vector2(128.0f, 192.0f)));
        Exit(*level, 9, fw::Vector2(c.x, 500.0f), c.side);
        Player player;
        // He starts facing the wrong way, so a facing that is never set fails.
        player.Facing = -c.facing;
        EXPECT_EQ(Arrive(*level, 9, player), c.expected) << c.side << " " << c.x;
        EXPECT_EQ(player.Facing, c.facing);
        EXPECT_EQ(player.ActivityTimer, 250);
    }
}

TEST(LevelEntryTest, RespawnAndZeroEntriesKeepTheStartCell) {
    auto level = RoomWithEntries();
    // Exit 1 would be the partner of an even entry 0, so the start cell shows that 0 is not paired
    // like the entries above.
    Exit(*level, 1, fw::Vector2(900.0f, 100.0f));
    for (int entry : {0, LevelEntry::EntryRespawn}) {
        Player player;
        EXPECT_EQ(Arrive(*level, entry, player), StartCell) << entry;
    }
}

// A drop arrives by the rule the arrived room's set-up gives its drop entrance: into the first drop level
// (whose drop leads into it again) from its top, into any other level from below, whatever its name holds.
TEST(LevelEntryTest, DropEntranceSinksIntoTheFirstDropLevelAndRisesElsewhere) {
    struct Case {
        std::string level;
        bool fromTheTop;
    };
    const Case cases[] = {{levelname::LevelNameDropFirst, true},
                          {levelname::LevelNameDropSecond, false},
                          {"sinkhole_old.tmx", false},
                          {"room.tmx", false}};
    for (const Case& c : cases) {
        // A fresh record and player for each case, so that nothing set by the room before carries
        // over.
        MainGame::ProgressRecordInstance = std::make_shared<ProgressRecord>();
        MainGame::PlayerInstance = std::make_shared<Player>();
        auto level = std::make_shared<Level>();
        level->Name = c.level;
        level->KeepFileName();
        MainGame::CurrentLevel = level;
        // The set-up runs before the placing because it gives the entrance its rule; placing first
        // would have no rule of this room to go by.
        LevelSetup::Run(*level, LevelEntry::EntryDrop);
        Player& player = *MainGame::PlayerInstance;
        LevelEntry::PlaceAtDropEntrance(*level, player);
        EXPECT_EQ(player.Position, c.fromTheTop ? fw::Vector2(224.0f, 128.0f) : fw::Vector2(732.0f, 584.0f)) << c.level;
        // The sign follows the way in: -64 goes with the entrance at the top, 64 with the one
        // below.
        EXPECT_EQ(player.StepCount, c.fromTheTop ? -64 : 64) << c.level;
    }
    // The level is held in a static, so it is let go here and does not stay current for later
    // tests.
    MainGame::CurrentLevel.reset();
}

TEST(LevelEntryTest, StoryVariantsSwapOnlyAtTheirProgress) {
    using namespace levelname;
    // These four constants lack the file suffix, so it is added to make file names of them; the
    // other level names below are used as they are.
    const std::string mid = std::string(LevelNameMidVariant) + LevelFileSuffix;
    const std::string late = std::string(LevelNameLateVariant) + LevelFileSuffix;
    const std::string swap = std::string(LevelNamePartSwapAtFive) + LevelFileSuffix;
    const std::string site = std::string(LevelNameCollapseSite) + LevelFileSuffix;
    struct Case {
        std::string requested;
        int progress;
        std::string expected;
    };
    // The mid and late levels swap into each other, each at its own story value. At
    // ForgeGuardianDefeated both stay as asked, so neither swap may spill over to that value.
    const Case cases[] = {
        {swap, StoryBeat::WickGaveHisGift, LevelNameSwapAtFiveTarget},
        {swap, StoryBeat::WardenHallCleared, swap},
        {mid, StoryBeat::SentBackThroughTheTunnels, late},
        {mid, StoryBeat::ForgeGuardianDefeated, mid},
        {late, StoryBeat::CraftBoarded, mid},
        {late, StoryBeat::ForgeGuardianDefeated, late},
        {late, StoryBeat::RepairingTheLaunchPad, late},
        {site, StoryBeat::SentBackToTheWorkshop, LevelNameCollapse},
        {site, StoryBeat::StoryEnded, site},
        {"room.tmx", StoryBeat::SentBackToTheWorkshop, "room.tmx"},
    };
    for (const Case& c : cases) {
        // Passed by reference and checked afterwards: these swaps change the file but must leave
        // the way in alone.
        int next = 7;
        EXPECT_EQ(LevelEntry::StoryVariant(c.requested, c.progress, next), c.expected)
            << c.requested << " at " << c.progress;
        EXPECT_EQ(next, 7);
    }
    // This swap also changes the entry. While the fight has only started, both the room and the 12
    // stay; once the queen is defeated, the descent room is returned and the entry becomes
    // EntryDescent, replacing the number he came with.
    int next = 12;
    EXPECT_EQ(LevelEntry::StoryVariant(LevelNameEncounterRoom, StoryBeat::HiveQueenFightStarted, next),
              LevelNameEncounterRoom);
    EXPECT_EQ(next, 12);
    EXPECT_EQ(LevelEntry::StoryVariant(LevelNameEncounterRoom, StoryBeat::HiveQueenDefeated, next),
              LevelNameDescentRoom);
    EXPECT_EQ(next, LevelEntry::EntryDescent);
}

}  // namespace
}  // namespace game
