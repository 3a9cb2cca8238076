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
inline constexpr const char* TextTitlePromptContinue = "Press Enter for a new game, C to continue";
// Shown when the shared content cannot be loaded
inline constexpr const char* TextContentFailed = "The game's content could not be loaded.";
inline constexpr const char* TextSeeLog = "See the log for details.";

// --- story objectives shown by the map view ---
inline constexpr const char* TextObjective00 = "Find a way out of the caves";
inline constexpr const char* TextObjective01 = "Reach the old terminal";
inline constexpr const char* TextObjective02 = "Talk to the hermit";
inline constexpr const char* TextObjective03 = "Take the detour through the tunnels";
inline constexpr const char* TextObjective04 = "Search the old mine";
inline constexpr const char* TextObjective07 = "Visit the workshop";
inline constexpr const char* TextObjective08 = "Head for the launch pad";
inline constexpr const char* TextObjective09 = "Repair the launch pad";
inline constexpr const char* TextObjective10 = "Board the craft";
inline constexpr const char* TextObjective11 = "Look around the launch pad";
inline constexpr const char* TextObjective13 = "Climb the watchtower";
inline constexpr const char* TextObjective14 = "Cross the swarm hall";
inline constexpr const char* TextObjective16 = "Clear the swarm hall";
inline constexpr const char* TextObjective19 = "Open the gatehouse";
inline constexpr const char* TextObjective20 = "Find the gatehouse switch";
inline constexpr const char* TextObjective22 = "Get through the gatehouse";
inline constexpr const char* TextObjective25 = "Defeat the forge guardian";
inline constexpr const char* TextObjective29 = "Use the third warp station";
inline constexpr const char* TextObjective30 = "Go back through the tunnels";
inline constexpr const char* TextObjective31 = "Reach the sentinel gate";
inline constexpr const char* TextObjective36 = "Break the sentinel gate";
inline constexpr const char* TextObjective37 = "Follow the shaft";
inline constexpr const char* TextObjective49 = "Power up the reactor";
inline constexpr const char* TextObjective51 = "Defeat the beam guardian";
inline constexpr const char* TextObjective56 = "Use the fifth warp station";
inline constexpr const char* TextObjective58 = "Use the first warp station";
inline constexpr const char* TextObjective59 = "Defeat the deep guardian";
inline constexpr const char* TextObjective64 = "Search the archive";
inline constexpr const char* TextObjective65 = "Defeat the core guardian";
inline constexpr const char* TextObjective70 = "Return to the workshop";
inline constexpr const char* TextObjective71 = "Go home";

// --- the player ---
inline constexpr const char* TextExtraLife = "Extra life!";
inline constexpr const char* TextExtraLifeUnlimited = "Extra life (lives are unlimited)";
inline constexpr const char* TextLastLife = "Last life!";
inline constexpr const char* TextLowHealth = "Health low!";

// --- map view ---
inline constexpr const char* TextMapTitle = "World map";
inline constexpr const char* TextMapTitleCentring = "The map";  // measured to centre the title
inline constexpr const char* TextMapLegend = "You are here";
inline constexpr const char* TextMapHint = "Pinch to zoom, drag to look";
inline constexpr const char* TextMapCentre = "Centre";
inline constexpr const char* TextMapClose = "Close";

// --- per-level setup ---
inline constexpr const char* TextWarpUnlocked = "Warp station unlocked";
inline constexpr const char* TextBoss101Title = "The Deep Warden";

// --- level script ---
inline constexpr const char* TextFoesCleared = "The hall is clear";
// A turret-room line; while it shows, the player is walked back from the far end.
inline constexpr const char* TextTurretWarning = "Stay behind the turret";

}  // namespace game::text
