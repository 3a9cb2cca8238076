// The table of the songs the game knows by name: what a checkpoint saves, and what a respawn at it
// may play again. A saved name that is not in the table is never played.
#pragma once

#include <string>

namespace game::songtable {

// The name is one of the game's songs.
bool Contains(const std::string& name);
// What a checkpoint reached now saves: the playing song's name when it is a song of the table,
// otherwise the song the level plays (its music area's), otherwise nothing.
std::string SongToSave(const std::string& playingSong, const std::string& levelName, int storyProgress);
// A continue from this story value on opens with the flight: the craft was boarded.
bool ContinuesInFlight(int storyProgress);
// The song a continued game starts with: the flight's tune when it opens with the flight, else the opening.
const char* ContinueSong(int storyProgress);
// The song the continue's flight ends on: the saved checkpoint song when it is a song of the table,
// otherwise the level's music area's, otherwise the opening. A slot may hold any text there.
std::string SongAfterFlight(const std::string& savedSong, const std::string& levelName, int storyProgress);

}  // namespace game::songtable
