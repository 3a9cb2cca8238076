#include "progress/StoryRooms.h"

#include "level/Level.h"
#include "names/LevelNames.h"
#include "names/StoryBeat.h"
#include "progress/ProgressRecord.h"
#include "shared/GameState.h"

namespace game::story {

namespace {

using B = StoryBeat;

// The table's rows, spelled as progress/StoryRooms.inc writes them.
#define ROOM(room, first, last, why) {room, B::first, B::last, why, nullptr, false},
#define SECOND(name, room) {name, B::NewGame, B::NewGame, "a second name of the room", room, false},
#define SCREEN(room, why) {room, B::NewGame, B::StoryEnded, why, nullptr, true},
constexpr RoomRange RoomRows[] = {
#include "progress/StoryRooms.inc"
};
#undef SCREEN
#undef SECOND
#undef ROOM

constexpr bool SameRoom(const char* a, const char* b) { return std::string_view(a) == std::string_view(b); }

constexpr bool RoomRowsHold() {
    const size_t n = sizeof(RoomRows) / sizeof(RoomRows[0]);
    for (size_t i = 0; i < n; ++i) {
        const RoomRange& r = RoomRows[i];
        if (r.First > r.Last || r.First < B::NewGame || r.Last > B::StoryEnded) return false;
        for (size_t j = i + 1; j < n; ++j)
            if (SameRoom(r.Room, RoomRows[j].Room)) return false;
        if (r.SecondOf) {
            bool found = false;
            for (size_t j = 0; j < n; ++j)
                found = found || (!RoomRows[j].SecondOf && SameRoom(r.SecondOf, RoomRows[j].Room));
            if (!found) return false;
        }
    }
    return true;
}
// One row a room, each stretch in order, and each second name a room's.
static_assert(RoomRowsHold(), "the story's rooms table names a room twice, out of order, or a second name of nothing");

const RoomRange* RowNamed(std::string_view room) {
    for (const RoomRange& r : RoomRows)
        if (room == r.Room) return &r;
    return nullptr;
}

}  // namespace

std::span<const RoomRange> Rooms() { return RoomRows; }

const RoomRange* RoomOf(std::string_view level) {
    const RoomRange* r = RowNamed(Level::Stem(level));
    return r && r->SecondOf ? RowNamed(r->SecondOf) : r;
}

std::string_view RoomNamed(std::string_view level) {
    const RoomRange* r = RowNamed(Level::Stem(level));
    return r && r->SecondOf ? std::string_view(r->SecondOf) : Level::Stem(level);
}

bool OpenAt(std::string_view level, int story) {
    const RoomRange* r = RoomOf(level);
    return r && (r->Screen || (story >= r->First && story <= r->Last));
}

bool ShutAt(std::string_view level, int story) { return RoomOf(level) && !OpenAt(level, story); }

bool ShutNow(std::string_view level) {
    const ProgressRecord* record = GameState::ProgressRecordInstance.get();
    return ShutAt(level, record ? static_cast<int>(record->StoryProgress) : B::NewGame);
}

std::string RespawnLevel(const std::string& checkpointLevel, int story) {
    const RoomRange* r = RoomOf(checkpointLevel);
    if (r == nullptr) return checkpointLevel;
    if (r->Screen || !OpenAt(checkpointLevel, story)) return levelname::LevelNameStart;
    return checkpointLevel;
}

}  // namespace game::story
