// Song asset names. Others may append constants at the end of the block.
#pragma once

namespace game::song {

inline constexpr const char* SongTitle = "music/title";

}  // namespace game::song
