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

}  // namespace game::songtable
