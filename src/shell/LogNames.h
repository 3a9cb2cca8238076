// Device-log lines. Others may append constants at the end of the block.
#pragma once

namespace game::log {

inline constexpr const char* LogSizeSeparator = "x";
inline constexpr const char* LogSaved = "saved";
inline constexpr const char* LogChangeScreen = "change screen";
inline constexpr const char* LogLoadThread = "content thread";
inline constexpr const char* LogContentDone = "content loaded";
inline constexpr const char* LogSplashDone = "splash done";
inline constexpr const char* LogContentFailed = "content thread failed: ";
inline constexpr const char* LogDevStart = "dev start";

}  // namespace game::log
