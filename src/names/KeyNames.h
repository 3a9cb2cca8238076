// Property and element names read from the level, area-map and other XML files. Others may append
// constants at the end of the block.
#pragma once

namespace game::key {

inline constexpr const char* KeyName = "name";

// The area-map file: the property that names a room's level.
inline constexpr const char* KeyRoomName = "RoomName";

}  // namespace game::key
