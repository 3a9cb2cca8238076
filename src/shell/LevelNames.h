// Level names. A stored level name keeps the file suffix, so a name compared for equality with
// Level.Name carries it. Others may append constants at the end of the block.
#pragma once

namespace game::levelname {

inline constexpr const char* LevelFileSuffix = ".tmx";
// The level behind the splash and title screens
inline constexpr const char* LevelNameTitle = "title.tmx";
// The level a new game starts in
inline constexpr const char* LevelNameStart = "start.tmx";
inline constexpr const char* LevelNameFinale = "finale.tmx";
inline constexpr const char* LevelNameCredits = "credits.tmx";
// The developer features' fixed editor level and start level
inline constexpr const char* LevelNameEditor = "editor";
inline constexpr const char* LevelNameDevStart = "devstart.tmx";

// --- level files ---
// Folder of the level files inside the content folder.
inline constexpr const char* LevelFolderPrefix = "maps/";
// A level whose name contains this text turns the full table of special tile ids into objects.
inline constexpr const char* LevelNamePartTileSpawns = "grotto";

}  // namespace game::levelname
