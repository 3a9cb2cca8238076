// Song asset names. Others may append constants at the end of the block.
#pragma once

namespace game::song {

inline constexpr const char* SongTitle = "music/title";

// --- save slots ---
inline constexpr const char* SongOpening = "music/opening";
inline constexpr const char* SongVictory = "music/victory";

}  // namespace game::song
