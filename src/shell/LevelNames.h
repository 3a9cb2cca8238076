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

// --- story objectives (progress record) ---
inline constexpr const char* LevelNameTerminalRoom = "terminal.tmx";
inline constexpr const char* LevelNameCharacter132Room = "hermit_room.tmx";
inline constexpr const char* LevelNameDetourRoom = "detour.tmx";
inline constexpr const char* LevelNameProgress4Room = "old_mine.tmx";
inline constexpr const char* LevelNameProgressSevenRoom = "workshop.tmx";
inline constexpr const char* LevelNameProgressCapRoom = "launch_pad.tmx";
inline constexpr const char* LevelNameScript1010Room = "watchtower.tmx";
inline constexpr const char* LevelNameWaveRoom = "swarm_hall.tmx";
inline constexpr const char* LevelNameGateRoom = "gatehouse.tmx";
inline constexpr const char* LevelNameProgress24Room = "upper_ruins.tmx";
inline constexpr const char* LevelNameBoss87Room = "forge_boss.tmx";
inline constexpr const char* LevelNameWarpRoom3 = "warp_3.tmx";
inline constexpr const char* LevelNameGateBossBRoom = "sentinel_gate.tmx";
inline constexpr const char* LevelNameAscentRoom = "ascent.tmx";
inline constexpr const char* LevelNameDescentRoom = "descent.tmx";
inline constexpr const char* LevelNameGateBossRoom = "gate_boss.tmx";
inline constexpr const char* LevelNameProgress49Room = "reactor.tmx";
inline constexpr const char* LevelNameBoss93Room = "beam_boss.tmx";
inline constexpr const char* LevelNameWarpRoom5 = "warp_5.tmx";
inline constexpr const char* LevelNameWarpRoom1 = "warp_1.tmx";
inline constexpr const char* LevelNameBoss101Room = "deep_boss.tmx";
inline constexpr const char* LevelNameProgress64Room = "archive.tmx";
inline constexpr const char* LevelNameBoss85Room = "core_boss.tmx";
inline constexpr const char* LevelNameWarpRoom8 = "warp_8.tmx";

// --- the player ---
// Given to the current level's name by a death, so the respawn reloads the checkpoint level.
inline constexpr const char* LevelNameDeathMarker = "<fallen>";
// The level whose capture carries the captured player off to the left.
inline constexpr const char* LevelNameCaptureSlide = "capture.tmx";

}  // namespace game::levelname
