#include "world/ContinueLanding.h"

#include "fw/Log.h"
#include "level/CollisionValues.h"
#include "level/Level.h"
#include "names/LevelNames.h"
#include "names/LogNames.h"
#include "names/TextNames.h"
#include "player/Player.h"
#include "player/PlayerTuning.h"
#include "progress/ProgressRecord.h"
#include "progress/SlotData.h"
#include "progress/StoryRooms.h"
#include "world/LevelEntry.h"

namespace game {

namespace {
namespace landing {

// How far above the playfield's top a place may lie: a drop entrance's arrival, a warp's descent.
constexpr float AboveTopAllowance = 12.0f * static_cast<float>(Level::CellSize);

// The map a load of the level reads at the story value: its story variant's.
std::shared_ptr<Level> MapOf(const std::string& levelName, int story, const ContinueLanding::MapReader& read) {
    int entry = LevelEntry::EntryRespawn;
    return read(LevelEntry::StoryVariant(levelName, story, entry));
}

// The camp, open at every value, at its start cell; nowhere when its map does not load either.
ContinueLanding InTheCamp(ContinueLanding::Reason why, int story, const ContinueLanding::MapReader& read) {
    ContinueLanding l;
    l.Why = why;
    l.Map = MapOf(levelname::LevelNameStart, story, read);
    if (!l.Map) {
        fw::Log::Line(std::string(log::LogNoLandingForContinue) + levelname::LevelNameStart);
        return l;
    }
    l.LevelName = levelname::LevelNameStart;
    l.Landing = ContinueLanding::Where::InTheCamp;
    l.Position = LevelEntry::StartCell(*l.Map);
    return l;
}

bool InsideAWall(const Level& map, fw::Vector2 position) {
    const fw::Rectangle body = Player::BoundsAt(position);
    // The cell holding a world unit, rounded down also left of and above the grid.
    const auto cell = [](int units) {
        constexpr int size = Level::CellSize;
        return units >= 0 ? units / size : -((size - 1 - units) / size);
    };
    for (int r = cell(body.Top()); r <= cell(body.Bottom() - 1); ++r)
        for (int c = cell(body.Left()); c <= cell(body.Right() - 1); ++c)
            if (map.Collision(r, c) == collision::Solid) return true;
    return false;
}

// Where a continue of the place lands, the level it asks for (the respawn level of its record or slot)
// already worked out.
ContinueLanding Land(const std::string& place, const std::string& room, std::optional<fw::Vector2> position, int story,
                     const ContinueLanding::MapReader& read);

}  // namespace landing
}  // namespace

std::string ContinueLanding::LevelAskedFor(const ProgressRecord& record) {
    return Level::IsSafeLevelName(record.CheckpointLevel) ? story::RespawnLevel(record) : levelname::LevelNameStart;
}

std::string ContinueLanding::LevelAskedFor(const SlotData& slot) {
    return Level::IsSafeLevelName(slot.CheckpointLevel) ? story::RespawnLevel(slot) : levelname::LevelNameStart;
}

bool ContinueLanding::StandsInTheRoom(const Level& map, fw::Vector2 position) {
    const fw::Rectangle field = map.PlayfieldBounds();
    const fw::Vector2 centre = position + fw::Vector2(playertuning::BodyHalf, playertuning::BodyHalf);
    const bool across = centre.X >= static_cast<float>(field.Left()) && centre.X < static_cast<float>(field.Right());
    const bool down = centre.Y >= static_cast<float>(field.Top()) - landing::AboveTopAllowance &&
                      centre.Y < static_cast<float>(field.Bottom());
    return across && down && !landing::InsideAWall(map, position);
}

ContinueLanding ContinueLanding::Of(const SlotData& slot, std::optional<fw::Vector2> position, const MapReader& read) {
    return landing::Land(slot.CheckpointLevel, LevelAskedFor(slot), position, slot.StoryProgress, read);
}

ContinueLanding landing::Land(const std::string& place, const std::string& room, std::optional<fw::Vector2> position,
                              int story, const ContinueLanding::MapReader& read) {
    using Where = ContinueLanding::Where;
    using Reason = ContinueLanding::Reason;
    // A place the story keeps shut at the value, and a screen's level, are no place to play on (the
    // level asked for is the camp); a name no level file can have has no map.
    if (room != place) {
        const bool named = Level::IsSafeLevelName(place);
        if (!named) fw::Log::Line(std::string(log::LogContinueMapUnloadable) + "(no level's name)");
        return landing::InTheCamp(named ? Reason::ShutOrScreen : Reason::MapDoesNotLoad, story, read);
    }
    ContinueLanding l;
    l.Map = landing::MapOf(room, story, read);
    if (!l.Map) {
        fw::Log::Line(std::string(log::LogContinueMapUnloadable) + room);
        // The camp's own map, which has just failed, is not read again.
        l.Why = Reason::MapDoesNotLoad;
        return Level::WithSuffix(room) == levelname::LevelNameStart ? l : landing::InTheCamp(l.Why, story, read);
    }
    l.LevelName = room;
    l.Landing = Where::AtThePlace;
    l.Position = position;
    if (!position || ContinueLanding::StandsInTheRoom(*l.Map, *position)) return l;
    // Outside the room or inside a wall: the room's start, where a load without a place puts him.
    fw::Log::Line(std::string(log::LogPlaceNotInTheRoom) + room + " " + std::to_string(fw::Trunc(position->X)) + "," +
                  std::to_string(fw::Trunc(position->Y)));
    l.Why = Reason::NotInTheRoom;
    l.Landing = Where::AtTheRoomsEntry;
    l.Position = LevelEntry::StartCell(*l.Map);
    if (l.Position && ContinueLanding::StandsInTheRoom(*l.Map, *l.Position)) return l;
    return landing::InTheCamp(Reason::NotInTheRoom, story, read);
}

ContinueLanding ContinueLanding::OfRecord(const ProgressRecord& record, const MapReader& read) {
    // Without the checkpoint's mark a continue arrives at the level's start, wherever the record's
    // position lies.
    std::optional<fw::Vector2> position;
    if (record.CheckpointMarker == ProgressCheckpointMark) position = record.CheckpointPosition;
    return landing::Land(record.CheckpointLevel, LevelAskedFor(record), position, record.StoryProgress, read);
}

const char* ContinueLanding::Notice() const {
    switch (Why) {
        case Reason::ShutOrScreen:
            return text::TextRespawnInCamp;
        case Reason::MapDoesNotLoad:
            return text::TextCampInsteadOfUnloadable;
        case Reason::NotInTheRoom:
            return Landing == Where::AtTheRoomsEntry ? text::TextRoomsEntryInsteadOfPlace
                                                     : text::TextCampInsteadOfPlace;
        case Reason::Nothing:
            break;
    }
    return nullptr;
}

}  // namespace game
