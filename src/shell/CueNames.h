// Sound-bank cue names. Others may append constants at the end of the block.
#pragma once

namespace game::cue {

inline constexpr const char* CueUiSelect = "ui_select";
inline constexpr const char* CueHint = "hint";
inline constexpr const char* CueNotification = "notify";
inline constexpr const char* CueSwitchSet = "switch_set";
// Looping cues taken (not played) by the content thread
inline constexpr const char* CueLoopPowerUp = "loop_powerup";
inline constexpr const char* CueLoopLevel = "loop_level";
inline constexpr const char* CueLoopPlayer = "loop_warp";
inline constexpr const char* CueLoopBoss = "loop_boss";

// --- loot drops ---
inline constexpr const char* CueLootObject = "loot_object";

}  // namespace game::cue
