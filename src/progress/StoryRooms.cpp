/*
 * Answers whether a level may be entered at a story value and where play starts again when it may
 * not. The rows come from names/StoryRooms.inc, turned into one constexpr table by macros and
 * checked while compiling. A level name loses its suffix, is looked up, and a second name is
 * exchanged for the row of its room; OpenAt, ShutAt and the respawn choice all go through that
 * lookup.
 */
#include "progress/StoryRooms.h"

#include "level/Level.h"
#include "names/LevelNames.h"
#include "names/StoryBeat.h"
#include "progress/ProgressRecord.h"
#include "progress/SlotData.h"
#include "shared/GameState.h"

namespace game::story {

namespace {
namespace story_rooms {

using B = StoryBeat;

// The table's rows, spelled as names/StoryRooms.inc writes them.
#define ROOM(room, first, last, why) {room, B::first, B::last, why, nullptr, false},
// The story values here are placeholders: RoomOf swaps this row for its room's before OpenAt reads
// a stretch.
#define SECOND(constant, name, room) {name, B::NewGame, B::NewGame, "a second name of the room", room, false},
#define SCREEN(room, why) {room, B::NewGame, B::StoryEnded, why, nullptr, true},
constexpr RoomRange Table[] = {
#include "names/StoryRooms.inc"
};
#undef SCREEN
#undef SECOND
#undef ROOM

constexpr bool SameName(const char* a, const char* b) { return std::string_view(a) == std::string_view(b); }

// Compares each pair of rows for a shared name, and requires a second name to point at a row that
// is not a second name itself; RoomOf relies on that, as it follows only one step.
constexpr bool TableHolds() {
    const size_t n = sizeof(Table) / sizeof(Table[0]);
    for (size_t i = 0; i < n; ++i) {
        const RoomRange& r = Table[i];
        if (r.First > r.Last || r.First < B::NewGame || r.Last > B::StoryEnded) return false;
        for (size_t j = i + 1; j < n; ++j)
            if (SameName(r.Room, Table[j].Room)) return false;
        if (r.SecondOf) {
            bool found = false;
            for (size_t j = 0; j < n; ++j) found = found || (!Table[j].SecondOf && SameName(r.SecondOf, Table[j].Room));
            if (!found) return false;
        }
    }
    return true;
}
// One row a room, each stretch in order, and each second name a room's.
static_assert(TableHolds(), "the story's rooms table names a room twice, out of order, or a second name of nothing");

const RoomRange* RowNamed(std::string_view room) {
    for (const RoomRange& r : Table)
        if (room == r.Room) return &r;
    return nullptr;
}

std::string RespawnAt(const std::string& checkpointLevel, int story) {
    const RoomRange* r = RoomOf(checkpointLevel);
    if (r == nullptr) return checkpointLevel;
    // OpenAt is true for a screen at every value, so Screen has to be tested by itself.
    if (r->Screen || !OpenAt(checkpointLevel, story)) return levelname::LevelNameStart;
    return checkpointLevel;
}

}  // namespace story_rooms
}  // namespace

std::span<const RoomRange> Rooms() { return story_rooms::Table; }

const RoomRange* RoomOf(std::string_view level) {
    const RoomRange* r = story_rooms::RowNamed(Level::Stem(level));
    return r && r->SecondOf ? story_rooms::RowNamed(r->SecondOf) : r;
}

std::string_view RoomNamed(std::string_view level) {
    const RoomRange* r = story_rooms::RowNamed(Level::Stem(level));
    return r && r->SecondOf ? std::string_view(r->SecondOf) : Level::Stem(level);
}

bool OpenAt(std::string_view level, int story) {
    const RoomRange* r = RoomOf(level);
    return r && (r->Screen || (story >= r->First && story <= r->Last));
}

// Not the plain opposite of OpenAt: for a name without a row both are false.
bool ShutAt(std::string_view level, int story) { return RoomOf(level) && !OpenAt(level, story); }

bool ShutNow(std::string_view level) {
    const ProgressRecord* record = GameState::ProgressRecordInstance.get();
    // Without a record in play the story counts as just begun.
    return ShutAt(level, record ? static_cast<int>(record->StoryProgress) : StoryBeat::NewGame);
}

std::string RespawnLevel(const ProgressRecord& record) {
    return story_rooms::RespawnAt(record.CheckpointLevel, record.StoryProgress);
}

std::string RespawnLevel(const SlotData& slot) {
    return story_rooms::RespawnAt(slot.CheckpointLevel, slot.StoryProgress);
}

}  // namespace game::story
