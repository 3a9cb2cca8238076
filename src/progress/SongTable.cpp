/*
 * Decides which song a checkpoint stores and which song a continued game plays. A name found in
 * the table is used as it is; otherwise the level's music area supplies the song, and when there
 * is no area a save stores an empty text while the end of the flight falls back to the opening.
 * The story value alone decides whether a continue opens with the flight.
 */
#include "progress/SongTable.h"

#include <array>

#include "level/LevelMusic.h"
#include "names/SongNames.h"
#include "names/StoryBeat.h"

namespace game::songtable {

namespace {
constexpr std::array Songs = {song::SongTitle, song::SongOpening, song::SongVictory, song::SongArea1,  song::SongArea2,
                              song::SongArea3, song::SongArea4,   song::SongArea5,   song::SongArea7,  song::SongArea8,
                              song::SongArea9, song::SongArea10,  song::SongCredits, song::SongFinale, song::SongBoss};
}  // namespace

bool Contains(const std::string& name) {
    // The comparison with std::string is by characters, not by pointer.
    for (const char* song : Songs)
        if (name == song) return true;
    return false;
}

std::string SongToSave(const std::string& playingSong, const std::string& levelName, int storyProgress) {
    if (Contains(playingSong)) return playingSong;
    const LevelMusic::Area* area = LevelMusic::AreaOf(levelName, storyProgress);
    return area != nullptr ? area->Song : std::string();
}

bool ContinuesInFlight(int storyProgress) { return storyProgress >= StoryBeat::CraftBoarded; }

const char* ContinueSong(int storyProgress) {
    return ContinuesInFlight(storyProgress) ? song::SongVictory : song::SongOpening;
}

std::string SongAfterFlight(const std::string& savedSong, const std::string& levelName, int storyProgress) {
    if (Contains(savedSong)) return savedSong;
    const LevelMusic::Area* area = LevelMusic::AreaOf(levelName, storyProgress);
    return area != nullptr ? area->Song : std::string(song::SongOpening);
}

}  // namespace game::songtable
