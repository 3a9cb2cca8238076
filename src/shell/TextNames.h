// Texts the game shows. Others may append constants at the end of the block.
#pragma once

namespace game::text {

// Loading text, stepped while the splash or a level load runs
inline constexpr const char* TextLoadingStep1 = ".";
// Each step is one dot longer than the one before, up to seven dots, so the width changes with the
// step; text that should stay centred has to be measured again for each one.
inline constexpr const char* TextLoadingStep2 = "..";
inline constexpr const char* TextLoadingStep3 = "...";
inline constexpr const char* TextLoadingStep4 = "....";
inline constexpr const char* TextLoadingStep5 = ".....";
inline constexpr const char* TextLoadingStep6 = "......";
inline constexpr const char* TextLoadingStep7 = ".......";
// The map hint
inline constexpr const char* TextMapHintFirst = "New places on the map";
// The hint is two separate strings, so a new wording of one must still read on from the other:
// "New places on the map", then "Press Back".
inline constexpr const char* TextMapHintSecond = "Press Back";
// Title screen until its menu exists
inline constexpr const char* TextTitlePrompt = "Press Enter to start";
// The keys are written out in the text, so it holds only while the title screen's input really
// uses Enter and C; change both together.
inline constexpr const char* TextTitlePromptContinue = "Press Enter for a new game, C to continue";
// Shown when the shared content cannot be loaded
inline constexpr const char* TextContentFailed = "The game's content could not be loaded.";
inline constexpr const char* TextSeeLog = "See the log for details.";

// --- story objectives shown by the map view ---
inline constexpr const char* TextObjective00 = "Find a way out of the caves";
// The numbers in these names have gaps (04 is followed by 07, 11 by 13), so a number is not a
// position in the block: TextObjective07 is the sixth entry. Code that picks a text by number
// needs an explicit mapping and an answer for numbers without a text.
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
// This follows the widest gap in the block: 38 to 48 have no constant, so code that names one of
// them does not compile.
inline constexpr const char* TextObjective49 = "Power up the reactor";
inline constexpr const char* TextObjective51 = "Defeat the beam guardian";
inline constexpr const char* TextObjective56 = "Use the fifth warp station";
// Objective numbers and station numbers are unrelated: 29 speaks of the third warp station, 56 of
// the fifth and 58 of the first.
inline constexpr const char* TextObjective58 = "Use the first warp station";
inline constexpr const char* TextObjective59 = "Defeat the deep guardian";
inline constexpr const char* TextObjective64 = "Search the archive";
inline constexpr const char* TextObjective65 = "Defeat the core guardian";
inline constexpr const char* TextObjective70 = "Return to the workshop";
inline constexpr const char* TextObjective71 = "Go home";

// --- the player ---
inline constexpr const char* TextExtraLife = "Extra life!";
// This is a full sentence of its own and not an addition to TextExtraLife, whose exclamation mark
// would end up in the middle; a change to the shared words has to be made in both.
inline constexpr const char* TextExtraLifeUnlimited = "Extra life (lives are unlimited)";
inline constexpr const char* TextLastLife = "Last life!";
inline constexpr const char* TextLowHealth = "Health low!";

// --- map view ---
inline constexpr const char* TextMapTitle = "World map";
inline constexpr const char* TextMapTitleCentring = "The map";  // measured to centre the title
inline constexpr const char* TextMapLegend = "You are here";
inline constexpr const char* TextMapHint = "Pinch to zoom, drag to look";
inline constexpr const char* TextMapCentre = "Centre";
// TextMenuClose holds the same word as a separate constant, so rewording this one leaves the menus
// as they are.
inline constexpr const char* TextMapClose = "Close";

// --- per-level setup ---
inline constexpr const char* TextWarpUnlocked = "Warp station unlocked";
inline constexpr const char* TextBoss101Title = "The Deep Warden";

// --- level script ---
inline constexpr const char* TextFoesCleared = "The hall is clear";
// A turret-room line; while it shows, the player is walked back from the far end.
inline constexpr const char* TextTurretWarning = "Stay behind the turret";

// --- HUD ---
inline constexpr const char* TextDigitPad = "0";  // the leading zero of one-digit counters, the keypad's 0
// The mark has no spaces around it, so any gap between it and the numbers must come from how they
// are placed.
inline constexpr const char* TextCountdownSeparator = ":";
inline constexpr const char* TextCodeCursor = "_";
// The digit in each name is the key that carries the letters, as on a telephone keypad. Key 1 has
// no letters there and so no constant here.
inline constexpr const char* TextKeypad2 = "ABC";
inline constexpr const char* TextKeypad3 = "DEF";
inline constexpr const char* TextKeypad4 = "GHI";
inline constexpr const char* TextKeypad5 = "JKL";
inline constexpr const char* TextKeypad6 = "MNO";
// Keys 7 and 9 carry four letters and the other six carry three, which makes 6 * 3 + 2 * 4 = 26,
// the whole alphabet. A layout that reserves room for three letters would be too narrow for these
// two.
inline constexpr const char* TextKeypad7 = "PQRS";
inline constexpr const char* TextKeypad8 = "TUV";
inline constexpr const char* TextKeypad9 = "WXYZ";
inline constexpr const char* TextKeypadDelete = "DEL";
inline constexpr const char* TextKeypadEnter = "OK";
inline constexpr const char* TextVehicleLabel = "Crawler hull";
inline constexpr const char* TextEndingTitle = "The embers sleep";
inline constexpr const char* TextEndingPrompt = "Thank you for playing";
inline constexpr const char* TextEndingPromptAlt = "Press a button";
inline constexpr const char* TextMessageLabel = "Message found";
// These are the same characters as TextLoadingStep3, kept apart so that a change to the loading
// dots does not alter this text.
inline constexpr const char* TextEllipsis = "...";
inline constexpr const char* TextTerminalHeader = "STATION LOG";
inline constexpr const char* TextTerminalClose = "EXIT";

// --- menus (pause menu, warp menu, value panel) ---
inline constexpr const char* TextMenuClose = "Close";
inline constexpr const char* TextPauseTitle = "Paused";
inline constexpr const char* TextPauseGameCenter = "Achievements";
inline constexpr const char* TextPauseTextLog = "Text log";
inline constexpr const char* TextPauseMap = "Map";
inline constexpr const char* TextPauseItems = "Items";
inline constexpr const char* TextPauseSound = "Sound";
inline constexpr const char* TextTextLogFooter = "Messages read:";
// Neither this nor TextTextLogFooter has a space at its ends, unlike the volume pieces below, so
// code that joins them with numbers has to add the spaces itself.
inline constexpr const char* TextTextLogFooterSuffix = "found";
inline constexpr const char* TextItemHint = "Use in play";
inline constexpr const char* TextSoundMusic = "Music";
inline constexpr const char* TextSoundEffects = "Effects";
// The three volume pieces bring their own spaces: around a value of 70 they give "< 70 % >".
// Trimming one would close up the row.
inline constexpr const char* TextVolumePrefix = "< ";
inline constexpr const char* TextVolumeSuffix = " %";
inline constexpr const char* TextVolumeClosing = " >";
inline constexpr const char* TextWarpTitle = "Warp stations";
// The station names run from 1 to 8 without a gap, unlike the objectives, so inserting one in the
// middle means renumbering those after it.
inline constexpr const char* TextWarpName1 = "Cinder Gate";
inline constexpr const char* TextWarpName2 = "Mossy Steps";
inline constexpr const char* TextWarpName3 = "Glass Shore";
inline constexpr const char* TextWarpName4 = "Old Tower";
inline constexpr const char* TextWarpName5 = "Lower Caverns";
inline constexpr const char* TextWarpName6 = "Ash Hollow";
inline constexpr const char* TextWarpName7 = "Ember Pool";
inline constexpr const char* TextWarpName8 = "The Deep Forge";
inline constexpr const char* TextPanelTitle1 = "Field notes";
inline constexpr const char* TextPanelTitle2 = "Survey tables";
inline constexpr const char* TextPanelTitle3 = "Old songs";
inline constexpr const char* TextPanelPagePrefix = "Page ";
// The suffix numbers match the panel titles: 1 is the notes, 2 the tables, 3 the songs. With the
// prefix, page 3 of the first panel reads "Page 3 of the notes"; the spaces are part of the
// strings.
inline constexpr const char* TextPanelPageSuffix1 = " of the notes";
inline constexpr const char* TextPanelPageSuffix2 = " of the tables";
inline constexpr const char* TextPanelPageSuffix3 = " of the songs";

// --- credits ---
inline constexpr const char* TextCreditsSkip = "Skip";

// --- dialogue actions ---
inline constexpr const char* TextWarpRouteOpened = "A new warp route is open";
// The names in this group are stored in capitals, unlike TextBoss101Title, so a new one should be
// typed the same way to match.
inline constexpr const char* TextBossNameCrusher = "IRONJAW";
inline constexpr const char* TextBossNameWarden = "THE WARDEN";
inline constexpr const char* TextBossNameGatekeeper = "GATEKEEPER";
inline constexpr const char* TextBossNameHive = "HIVE MOTHER";
inline constexpr const char* TextBossNameRider = "SKY RIDER";
inline constexpr const char* TextBossNameMaw = "THE MAW";
inline constexpr const char* TextBossNameTwins = "EMBER TWINS";
inline constexpr const char* TextBossNameHeart = "THE EMBERHEART";

}  // namespace game::text
