// The one rule of where a continue lands, through a reader that stands in for the maps: the place
// when the story lets him in there, its map loads and he can stand there; the room's start when he
// cannot; the camp otherwise; nowhere when the camp's map does not load either.
#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "level/CollisionValues.h"
#include "level/Level.h"
#include "names/LevelNames.h"
#include "names/StoryBeat.h"
#include "names/TextNames.h"
#include "progress/SlotData.h"
#include "world/ContinueLanding.h"
#include "world/TileSpawner.h"

namespace game {
namespace {

using B = StoryBeat;
using Where = ContinueLanding::Where;
using Reason = ContinueLanding::Reason;

// A slot whose checkpoint is the place, at the story value.
SlotData SlotAt(const std::string& place, int story) {
    SlotData slot;
    slot.CheckpointLevel = place;
    slot.StoryProgress = story;
    return slot;
}

constexpr int CellUnits = Level::CellSize;
constexpr int RoomColumns = 20;
constexpr int RoomRows = 10;
constexpr int RoomStartColumn = 3;
constexpr int RoomStartRow = 7;
constexpr int PillarColumn = 10;   // a pillar standing on the floor, two cells high
constexpr int RoomPitColumn = 15;  // a gap in the floor
constexpr int RoomFloorRow = RoomRows - 1;

// A walled room of 20 x 10 cells: its playfield the whole grid, a pillar of solid cells at column 10
// on the floor, a pit in the floor at column 15, and a start cell (when asked for) on the floor at
// column 3.
std::shared_ptr<Level> WalledRoom(const std::string& name, bool startCell = true) {
    auto level = std::make_shared<Level>();
    level->Name = name;
    level->Collision = CollisionGrid(RoomRows, RoomColumns);
    for (int c = 0; c < RoomColumns; ++c) level->Collision.Set(0, c, collision::Solid);
    for (int c = 0; c < RoomColumns; ++c) level->Collision.Set(RoomFloorRow, c, collision::Solid);
    for (int r = 0; r < RoomRows; ++r) level->Collision.Set(r, 0, collision::Solid);
    for (int r = 0; r < RoomRows; ++r) level->Collision.Set(r, RoomColumns - 1, collision::Solid);
    level->Collision.Set(RoomFloorRow, RoomPitColumn, collision::Empty);
    level->Collision.Set(RoomFloorRow - 1, PillarColumn, collision::Solid);
    level->Collision.Set(RoomFloorRow - 2, PillarColumn, collision::Solid);
    if (startCell) level->Collision.Set(RoomStartRow, RoomStartColumn, collision::StartCell);
    TileSpawner::FindPlayfield(*level);
    return level;
}

const fw::Vector2 StartCellAt(static_cast<float>(RoomStartColumn* CellUnits),
                              static_cast<float>(RoomStartRow* CellUnits));
const fw::Vector2 StandingAt(static_cast<float>(5 * CellUnits), static_cast<float>((RoomFloorRow - 1) * CellUnits));

// FakeMaps for the names it holds, none for the others; it keeps every name asked.
struct FakeMaps {
    std::set<std::string> Loading;
    std::set<std::string> WithoutStart = {};
    std::vector<std::string> Asked = {};
    ContinueLanding::MapReader Reader() {
        return [this](const std::string& name) -> std::shared_ptr<Level> {
            Asked.push_back(name);
            if (!Loading.count(name)) return nullptr;
            return WalledRoom(name, !WithoutStart.count(name));
        };
    }
};

// The body's centre within the playfield and up to 12 cells above it, the body clear of solid cells:
// each bound at the value that still stands and one unit past it.
TEST(ContinueLandingTest, APlaceStandsInTheRoomUpToEachBoundAndNotOnePast) {
    const std::shared_ptr<Level> room = WalledRoom("room.tmx");
    const float half = 32.0f;  // the body's centre from its corner
    const float right = static_cast<float>(RoomColumns * CellUnits);
    const float bottom = static_cast<float>(RoomRows * CellUnits);
    const float aboveTop = -12.0f * static_cast<float>(CellUnits);
    const float wallLeft = static_cast<float>(PillarColumn * CellUnits);
    const float bodyRight = 8.0f + 48.0f;  // the body box ends this far right of the position
    const float floorTop = static_cast<float>(RoomFloorRow * CellUnits);
    const float inThePit = static_cast<float>(RoomPitColumn * CellUnits) - 8.0f;  // the body box just inside the pit
    struct Case {
        const char* What;
        fw::Vector2 At;
        bool Stands;
    };
    const Case cases[] = {
        {"standing on the floor", StandingAt, true},
        {"the start cell", StartCellAt, true},
        {"centre on the last column", {right - half - 1.0f, -100.0f}, true},
        {"centre one past the last column", {right - half, -100.0f}, false},
        {"centre on the first column", {-half, -100.0f}, true},
        {"centre one left of the first column", {-half - 1.0f, -100.0f}, false},
        {"centre on the last row, in the pit", {inThePit, bottom - half - 1.0f}, true},
        {"centre one past the last row", {inThePit, bottom - half}, false},
        {"centre 12 cells above the top", {StandingAt.X, aboveTop - half}, true},
        {"centre one above that", {StandingAt.X, aboveTop - half - 1.0f}, false},
        {"touching the pillar's left side", {wallLeft - bodyRight, StandingAt.Y}, true},
        {"one unit into the pillar", {wallLeft - bodyRight + 1.0f, StandingAt.Y}, false},
        {"standing on the floor's top", {StandingAt.X, floorTop - 64.0f}, true},
        {"one unit into the floor", {StandingAt.X, floorTop - 63.0f}, false},
        {"far outside", {-9000.0f, -9000.0f}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ContinueLanding::StandsInTheRoom(*room, c.At), c.Stands)
            << c.What << " at " << c.At.X << ", " << c.At.Y;
}

TEST(ContinueLandingTest, ThePlaceTheRoomsStartTheCampOrNowhere) {
    const std::string camp = levelname::LevelNameStart;
    const fw::Vector2 inWall(static_cast<float>(PillarColumn * CellUnits), StandingAt.Y);
    const std::optional<fw::Vector2> none;
    struct Case {
        const char* What;
        std::string Place;
        std::optional<fw::Vector2> At;
        int Story;
        FakeMaps FakeMaps;
        Where Landing;
        Reason Why;
        std::optional<fw::Vector2> LandsAt;
        const char* Notice;
    };
    Case cases[] = {
        {"an open room",
         "mossy_steps.tmx",
         StandingAt,
         B::NewGame,
         {{"mossy_steps.tmx", camp}},
         Where::AtThePlace,
         Reason::Nothing,
         StandingAt,
         nullptr},
        {"a place without a position: the level's start",
         "mossy_steps.tmx",
         none,
         B::NewGame,
         {{"mossy_steps.tmx"}},
         Where::AtThePlace,
         Reason::Nothing,
         none,
         nullptr},
        {"a room of the player's own",
         "my_room.tmx",
         StandingAt,
         B::NewGame,
         {{"my_room.tmx"}},
         Where::AtThePlace,
         Reason::Nothing,
         StandingAt,
         nullptr},
        {"a place in a wall",
         "mossy_steps.tmx",
         inWall,
         B::NewGame,
         {{"mossy_steps.tmx", camp}},
         Where::AtTheRoomsEntry,
         Reason::NotInTheRoom,
         StartCellAt,
         text::TextRoomsEntryInsteadOfPlace},
        {"a place outside the room",
         "mossy_steps.tmx",
         fw::Vector2(-5000.0f, 0.0f),
         B::NewGame,
         {{"mossy_steps.tmx", camp}},
         Where::AtTheRoomsEntry,
         Reason::NotInTheRoom,
         StartCellAt,
         text::TextRoomsEntryInsteadOfPlace},
        {"a place in a wall of a room without a start",
         "mossy_steps.tmx",
         inWall,
         B::NewGame,
         {{"mossy_steps.tmx", camp}, {"mossy_steps.tmx"}},
         Where::InTheCamp,
         Reason::NotInTheRoom,
         StartCellAt,
         text::TextCampInsteadOfPlace},
        {"a room shut at the value",
         "terminal.tmx",
         StandingAt,
         B::NewGame,
         {{"terminal.tmx", camp}},
         Where::InTheCamp,
         Reason::ShutOrScreen,
         StartCellAt,
         text::TextRespawnInCamp},
        {"a screen's level",
         levelname::LevelNameCredits,
         StandingAt,
         B::StoryEnded,
         {{levelname::LevelNameCredits, camp}},
         Where::InTheCamp,
         Reason::ShutOrScreen,
         StartCellAt,
         text::TextRespawnInCamp},
        {"the title's level",
         levelname::LevelNameTitle,
         StandingAt,
         B::WickGaveHisGift,
         {{levelname::LevelNameTitle, camp}},
         Where::InTheCamp,
         Reason::ShutOrScreen,
         StartCellAt,
         text::TextRespawnInCamp},
        {"the editor's level",
         "editor",
         StandingAt,
         B::NewGame,
         {{"editor", camp}},
         Where::InTheCamp,
         Reason::ShutOrScreen,
         StartCellAt,
         text::TextRespawnInCamp},
        {"a map that does not load",
         "mossy_steps.tmx",
         StandingAt,
         B::NewGame,
         {{camp}},
         Where::InTheCamp,
         Reason::MapDoesNotLoad,
         StartCellAt,
         text::TextCampInsteadOfUnloadable},
        {"no map at all",
         "no_such_room.tmx",
         StandingAt,
         B::NewGame,
         {{camp}},
         Where::InTheCamp,
         Reason::MapDoesNotLoad,
         StartCellAt,
         text::TextCampInsteadOfUnloadable},
        {"a name no level file can have",
         "../../etc/passwd",
         StandingAt,
         B::NewGame,
         {{camp}},
         Where::InTheCamp,
         Reason::MapDoesNotLoad,
         StartCellAt,
         text::TextCampInsteadOfUnloadable},
        {"no name at all",
         "",
         StandingAt,
         B::NewGame,
         {{camp}},
         Where::InTheCamp,
         Reason::MapDoesNotLoad,
         StartCellAt,
         text::TextCampInsteadOfUnloadable},
        {"a shut room and no camp",
         "terminal.tmx",
         StandingAt,
         B::NewGame,
         {{"terminal.tmx"}},
         Where::Nowhere,
         Reason::ShutOrScreen,
         none,
         text::TextRespawnInCamp},
        {"a map that does not load and no camp",
         "mossy_steps.tmx",
         StandingAt,
         B::NewGame,
         {{}},
         Where::Nowhere,
         Reason::MapDoesNotLoad,
         none,
         text::TextCampInsteadOfUnloadable},
        {"the camp, which does not load",
         camp,
         StandingAt,
         B::NewGame,
         {{}},
         Where::Nowhere,
         Reason::MapDoesNotLoad,
         none,
         text::TextCampInsteadOfUnloadable},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.What);
        const ContinueLanding l = ContinueLanding::Of(SlotAt(c.Place, c.Story), c.At, c.FakeMaps.Reader());
        EXPECT_EQ(l.Landing, c.Landing);
        EXPECT_EQ(l.Why, c.Why);
        EXPECT_EQ(l.Notice() ? std::string(l.Notice()) : "", c.Notice ? std::string(c.Notice) : "");
        EXPECT_EQ(l.Map != nullptr, c.Landing != Where::Nowhere);
        const bool inCamp = c.Landing == Where::InTheCamp;
        EXPECT_EQ(l.LevelName, c.Landing == Where::Nowhere ? "" : inCamp ? camp : c.Place);
        EXPECT_EQ(l.Position, c.LandsAt);
        // No map is read twice, and a shut room's or a screen's is never read.
        const std::vector<std::string>& asked = c.FakeMaps.Asked;
        EXPECT_EQ(std::set<std::string>(asked.begin(), asked.end()).size(), asked.size());
        if (c.Why == Reason::ShutOrScreen) EXPECT_EQ(std::count(asked.begin(), asked.end(), c.Place), 0);
        // What a continue asks the load for before any map is read.
        const bool asksForThePlace = c.Why != Reason::ShutOrScreen && !c.Place.empty() && c.Place[0] != '.';
        EXPECT_EQ(ContinueLanding::LevelAskedFor(SlotAt(c.Place, c.Story)), asksForThePlace ? c.Place : camp);
    }
}

// The map read is the one a load of the place at that value builds: its story variant's.
TEST(ContinueLandingTest, TheMapLookedAtIsThePlacesStoryVariant) {
    FakeMaps maps{{levelname::LevelNameDescentRoom}};
    const ContinueLanding l =
        ContinueLanding::Of(SlotAt(levelname::LevelNameEncounterRoom, B::StoryEnded), StandingAt, maps.Reader());
    EXPECT_EQ(maps.Asked, (std::vector<std::string>{levelname::LevelNameDescentRoom}));
    EXPECT_EQ(l.Landing, Where::AtThePlace);
    EXPECT_EQ(l.LevelName, levelname::LevelNameEncounterRoom);
}

}  // namespace
}  // namespace game
