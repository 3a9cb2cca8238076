/*
 * Filters song names through one fixed list: a listed name passes through unchanged, and anything
 * else is replaced by the song of the level's music area. SongToSave and SongAfterFlight share
 * this path and differ in their last resort, when AreaOf finds no area.
 */
#include "shell/SongTable.h"

#include <array>

#include "level/LevelMusic.h"
#include "shell/SongNames.h"
#include "shell/StoryBeat.h"

namespace game::songtable {

namespace {
using namespace song;
constexpr int FlightStoryProgress = StoryBeat::CraftBoarded;  // from here on a continue flies in
constexpr std::array kSongs = {SongTitle, SongOpening, SongVictory, SongArea1,  SongArea2,
                               SongArea3, SongArea4,   SongArea5,   SongArea7,  SongArea8,
                               SongArea9, SongArea10,  SongCredits, SongFinale, SongBoss};
}  // namespace

bool Contains(const std::string& name) {
    for (const char* song : kSongs)
        if (name == song) return true;
    return false;
}

std::string SongToSave(const std::string& playingSong, const std::string& levelName, int storyProgress) {
    if (Contains(playingSong)) return playingSong;
    const LevelMusic::Area* area = LevelMusic::AreaOf(levelName, storyProgress);
    return area != nullptr ? area->Song : std::string();
}

// The threshold itself counts: at exactly CraftBoarded the result is already SongVictory.
const char* ContinueSong(int storyProgress) { return storyProgress >= FlightStoryProgress ? SongVictory : SongOpening; }

std::string SongAfterFlight(const std::string& savedSong, const std::string& levelName, int storyProgress) {
    if (Contains(savedSong)) return savedSong;
    const LevelMusic::Area* area = LevelMusic::AreaOf(levelName, storyProgress);
    // With no area this falls back to SongOpening, where SongToSave returns an empty string.
    return area != nullptr ? area->Song : std::string(SongOpening);
}

}  // namespace game::songtable
