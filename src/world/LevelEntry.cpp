/*
 * Picks the level to load for the story's progress and turns an entry id into the player's
 * position and arrival state. PlaceAtEntry offers the id to the warp, the paired exits and the
 * elevator in turn, and the first that claims it ends the search even when its object is absent;
 * what is left, from 1 up, goes to doors and exit zones. The placements write straight into
 * Player, so the two Hold methods, which read that position, have to run after them.
 */
#include "world/LevelEntry.h"

#include <memory>
#include <optional>

#include "fw/Log.h"
#include "level/CollisionValues.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "level/LevelValues.h"
#include "names/CueNames.h"
#include "names/LevelNames.h"
#include "names/LogNames.h"
#include "names/StoryBeat.h"
#include "objects/features/WarpStation.h"
#include "objects/structures/DropEntrance.h"
#include "objects/structures/Elevator.h"
#include "objects/structures/LevelDoor.h"
#include "objects/structures/LevelExitZone.h"
#include "player/Player.h"
#include "shared/Camera.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace level_entry {

template <class T>
std::shared_ptr<T> FirstWithEntry(const Level& level, int entryId) {
    return levelquery::FirstWhere<T>(level, [entryId](const T& o) { return o.EntryId == entryId; });
}

// Paired exits: arriving by an odd id puts the player above the partner zone, by an even id below it.
bool PlaceAtPairedExit(const Level& level, Player& player, int entryId) {
    // Ids pair as 30 with 31, 32 with 33 and so on: 34 looks for zone 35, and 35 for zone 34. An
    // id in the range counts as handled even without a partner zone, so it does not go on to the
    // door search.
    if (entryId < 30 || entryId > 39) return false;
    const int partner = entryId % 2 == 1 ? entryId - 1 : entryId + 1;
    if (auto zone = FirstWithEntry<LevelExitZone>(level, partner)) {
        // Y grows downwards. With a zone at Y 640 and 64 high, an odd id gives 640 - 68 = 572 and
        // an even one 640 + 64 + 4 = 708.
        if (entryId % 2 == 1)
            player.Position = fw::Vector2(zone->Position.X, zone->Position.Y - 68.0f);
        else
            player.Position = fw::Vector2(zone->Position.X, zone->Position.Y + zone->Size.Y + 4.0f);
        player.Climbing = true;
    }
    return true;
}

bool PlaceAtElevator(const Level& level, Player& player, int entryId) {
    if (entryId < 50 || entryId > 53) return false;
    auto lift = levelquery::First<Elevator>(level);
    if (!lift) {
        fw::Log::Line(log::LogElevatorArrivalSkipped + std::to_string(entryId) + " in " + level.Name);
        return true;
    }
    // entry -> (stop the car stands at, stop it travels to)
    static constexpr int Stops[4][2] = {{0, 1}, {1, 0}, {1, 2}, {2, 1}};
    // The range check above keeps the index within 0 to 3. Entry 52 reads row 2, {1, 2}: the car
    // stands at stop 1 and travels to stop 2.
    lift->ArriveWith(player, Stops[entryId - 50][0], Stops[entryId - 50][1]);
    return true;
}

void PlaceAtDoorOrExit(const Level& level, Player& player, int entryId) {
    auto door = FirstWithEntry<LevelDoor>(level, entryId);
    auto zone = FirstWithEntry<LevelExitZone>(level, entryId);
    // A door or exit that names an entry its target lacks leaves the player at the start cell.
    if (!door && !zone) fw::Log::Line(log::LogEntryMissing + std::to_string(entryId) + " in " + level.Name);
    // An id can match both a door and a zone. Both blocks then run, and the zone's position,
    // written last, is the one that stays.
    if (door) {
        const float p = door->Parallax.X;
        const float x = door->Position.X;
        const float rightEdge = static_cast<float>((level.PlayfieldColumn + level.PlayfieldWidth) * Level::CellSize);
        // The shift is scaled by the door's parallax, so 0 leaves x as it is. At 0.5 a door at x
        // 1000 inside the playfield gives 1000 - 360 * 0.5 = 820; past a right edge of 2000, x
        // 2100 gives 2100 - 1296 * 0.5 = 1452.
        const float placedX = x > rightEdge ? x - (rightEdge - 704.0f) * p : x - (x - 640.0f) * p;
        player.Position = fw::Vector2(placedX, door->Position.Y);
        door->AnimationRow = LevelDoor::RowOpening;
        Show(door->Door, LevelDoor::ArrivalFrame);
        door->Closing = true;
        const fw::Vector2 camera = query::CameraPosition(player.Position);
        GameState::PlaySound(cue::CueDoorClose, camera);
    }
    if (zone) {
        // Either offset puts the player 64 above the zone's bottom edge: in a zone 192 high, 128
        // below its top.
        const fw::Vector2 right(64.0f, zone->Size.Y - 64.0f);
        const fw::Vector2 left(-64.0f, zone->Size.Y - 64.0f);
        bool walkRight = zone->Side == 1;
        // A Side other than 1 or -1 gives no direction, so the zone's place decides: less than ten
        // columns into the playfield the player walks right, otherwise left.
        if (zone->Side != 1 && zone->Side != -1)
            walkRight = zone->Position.X < static_cast<float>((level.PlayfieldColumn + 10) * Level::CellSize);
        player.Position = zone->Position + (walkRight ? right : left);
        player.Facing = walkRight ? 1 : -1;
        player.ActivityTimer = 250;
    }
}

}  // namespace level_entry
}  // namespace

// The name parts are tested in order and the first match decides. At exactly ForgeGuardianDefeated
// neither the mid nor the late room is exchanged, since one needs a later beat and the other an
// earlier one. nextEntryId is written only when the encounter room is swapped.
std::string LevelEntry::StoryVariant(const std::string& requested, int progress, int& nextEntryId) {
    using namespace levelname;
    if (levelvalue::HasPart(requested, LevelNamePartSwapAtFive))
        return progress == StoryBeat::WickGaveHisGift ? LevelNameSwapAtFiveTarget : requested;
    if (levelvalue::HasPart(requested, LevelNameMidVariant))
        return progress > StoryBeat::ForgeGuardianDefeated ? std::string(LevelNameLateVariant) + LevelFileSuffix
                                                           : requested;
    if (levelvalue::HasPart(requested, LevelNameLateVariant))
        return progress > StoryBeat::RepairingTheLaunchPad && progress < StoryBeat::ForgeGuardianDefeated
                   ? std::string(LevelNameMidVariant) + LevelFileSuffix
                   : requested;
    if (levelvalue::HasPart(requested, LevelNameCollapseSite))
        return progress == StoryBeat::SentBackToTheWorkshop ? LevelNameCollapse : requested;
    if (levelvalue::HasPart(requested, LevelNameEncounterRoom)) {
        if (progress < StoryBeat::HiveQueenDefeated) return requested;
        nextEntryId = EntryDescent;
        return LevelNameDescentRoom;
    }
    return requested;
}

std::optional<fw::Vector2> LevelEntry::StartCell(const Level& level) {
    const CollisionGrid& grid = level.Collision;
    std::optional<fw::Vector2> last;
    for (int row = 0; row < grid.Rows(); ++row)
        for (int column = 0; column < grid.Columns(); ++column)
            if (grid(row, column) == collision::StartCell)
                last = fw::Vector2(static_cast<float>(column * Level::CellSize),
                                   static_cast<float>(row * Level::CellSize));
    return last;
}

void LevelEntry::PlaceAtStartCell(const Level& level, Player& player) {
    if (const std::optional<fw::Vector2> start = StartCell(level)) player.Position = *start;
}

void LevelEntry::PlaceAtEntry(Level& level, Player& player, int entryId) {
    if (entryId == EntryWarp) {
        if (auto station = levelquery::First<WarpStation>(level)) {
            player.Position = fw::Vector2(station->Position.X, -64.0f);
            player.WarpTarget = station->Position;
            player.Warping = true;
            player.ActivityTimer = 0;
        }
        // Returns with or without a station; otherwise 42 would go on to the door search.
        return;
    }
    if (level_entry::PlaceAtPairedExit(level, player, entryId)) return;
    if (level_entry::PlaceAtElevator(level, player, entryId)) return;
    if (entryId >= 1) level_entry::PlaceAtDoorOrExit(level, player, entryId);
}

void LevelEntry::HoldDoorsUntilLeft(Level& level, const Player& player) {
    // Wider than a door's own contact box: a door held by mistake lets go at the first frame the
    // player does not touch it.
    constexpr float Reach = Level::CellSize;
    const fw::Vector2 p = player.Position;
    levelquery::ForEvery<LevelDoor>(level, [p](LevelDoor& door) {
        const fw::Vector2 d = door.Position;
        // Only the player's Position point is tested, against the door's box widened by one cell
        // on each side: a door one cell wide catches a span of three cells, its edges excluded.
        if (p.X > d.X - Reach && p.X < d.X + door.Size.X + Reach && p.Y > d.Y - Reach &&
            p.Y < d.Y + door.Size.Y + Reach) {
            door.WaitForLeave = true;
            door.Touched = true;  // the door's next update keeps the hold while he still stands there
        }
    });
}

void LevelEntry::HoldExitsUntilLeft(Level& level, const Player& player) {
    levelquery::ForEvery<LevelExitZone>(level, [&player](LevelExitZone& zone) {
        if (zone.Holds(player)) zone.WaitUntilLeft(player);
    });
}

void LevelEntry::PlaceAtDropEntrance(const Level& level, Player& player) {
    // One rule with the drop entrance's: a room whose drop leads down into the first drop level (that
    // level itself) is come into from its top; any other is risen into from below.
    if (level.RoomRulesOf<DropEntrance::Rules>().LeadsToTheFirstDrop) {
        player.Position = fw::Vector2(224.0f, 128.0f);
        player.StepCount = -64;
    } else {
        player.Position = fw::Vector2(732.0f, 584.0f);
        player.StepCount = 64;
    }
}

}  // namespace game
