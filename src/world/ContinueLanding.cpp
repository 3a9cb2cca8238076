#include "world/ContinueLanding.h"

#include <optional>

#include "fw/Log.h"
#include "level/Level.h"
#include "names/LevelNames.h"
#include "names/LogNames.h"
#include "names/TextNames.h"
#include "progress/StoryRooms.h"
#include "world/LevelEntry.h"

namespace game {

namespace {
namespace landing {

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
    if (const std::optional<fw::Vector2> start = LevelEntry::StartCell(*l.Map)) l.Position = *start;
    return l;
}

}  // namespace landing
}  // namespace

ContinueLanding ContinueLanding::Of(const std::string& place, fw::Vector2 position, int story, const MapReader& read) {
    // A place the story keeps shut at the value, and a screen's level, are no place to play on.
    const std::string room = story::RespawnLevel(place, story);
    if (room != place) return landing::InTheCamp(Reason::ShutOrScreen, story, read);
    ContinueLanding l;
    l.Map = landing::MapOf(room, story, read);
    if (l.Map) {
        l.LevelName = room;
        l.Position = position;
        l.Landing = Where::AtThePlace;
        return l;
    }
    fw::Log::Line(std::string(log::LogContinueMapUnloadable) + room);
    // The camp's own map, which has just failed, is not read again.
    if (Level::WithSuffix(room) == levelname::LevelNameStart) {
        l.Why = Reason::MapDoesNotLoad;
        return l;
    }
    return landing::InTheCamp(Reason::MapDoesNotLoad, story, read);
}

const char* ContinueLanding::Notice() const {
    switch (Why) {
        case Reason::ShutOrScreen:
            return text::TextRespawnInCamp;
        case Reason::MapDoesNotLoad:
            return text::TextCampInsteadOfUnloadable;
        case Reason::Nothing:
            break;
    }
    return nullptr;
}

}  // namespace game
