// Texts the game shows. Others may append constants at the end of the block.
#pragma once

namespace game::text {

// Loading text, stepped while the splash or a level load runs
inline constexpr const char* TextLoadingStep1 = ".";
inline constexpr const char* TextLoadingStep2 = "..";
inline constexpr const char* TextLoadingStep3 = "...";
inline constexpr const char* TextLoadingStep4 = "....";
inline constexpr const char* TextLoadingStep5 = ".....";
inline constexpr const char* TextLoadingStep6 = "......";
inline constexpr const char* TextLoadingStep7 = ".......";
// The map hint
inline constexpr const char* TextMapHintFirst = "New places on the map";
inline constexpr const char* TextMapHintSecond = "Press Back";
// Title screen until its menu exists
inline constexpr const char* TextTitlePrompt = "Press Enter to start";
// Shown when the shared content cannot be loaded
inline constexpr const char* TextContentFailed = "The game's content could not be loaded.";
inline constexpr const char* TextSeeLog = "See the log for details.";

}  // namespace game::text
