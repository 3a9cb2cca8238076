// Device-log lines. Others may append constants at the end of the block.
#pragma once

namespace game::log {

// These are pointers to string literals, so two of them cannot be joined with +, and == compares
// addresses, not text; make a std::string or std::string_view first. Apart from the separators, a
// text that ends in a space breaks off where a detail such as a name or number belongs, and one
// without it reads as a whole line. Keep that last space when rewording, or the detail runs into
// the text.
inline constexpr const char* LogSizeSeparator = "x";
inline constexpr const char* LogSaved = "saved";
inline constexpr const char* LogNothingSaved = "progress not saved: no story begun in play yet";
inline constexpr const char* LogChangeScreen = "change screen";
inline constexpr const char* LogLoadThread = "content thread";
inline constexpr const char* LogContentDone = "content loaded";
inline constexpr const char* LogSplashDone = "splash done";
inline constexpr const char* LogContentFailed = "content thread failed: ";
inline constexpr const char* LogDevStart = "dev start";
inline constexpr const char* LogLevelLoaded = "level loaded: ";

// --- save slots, settings, achievements file, loot ---
inline constexpr const char* LogSaveFailed = "save failed: ";
inline constexpr const char* LogSaveWriterFault = "save writer: ";
inline constexpr const char* LogSaveTempPath = "saving to ";
inline constexpr const char* LogLoadFailed = "slot load failed: ";
// Unlike the load failure above, this text has no room for a detail, so the line alone does not
// tell which slot it concerns.
inline constexpr const char* LogDigestMismatch = "slot digest does not match";
inline constexpr const char* LogBackupRestored = "slot restored from its backup";
// The kept file's name belongs after this text; SuffixDamaged in SaveNames.h marks such files.
inline constexpr const char* LogSlotSetAside = "damaged slot kept as ";
inline constexpr const char* LogBackupNameCleared = "a folder stood at the backup's name; kept as ";
inline constexpr const char* LogTemporaryNameCleared = "every temporary name was taken; what stood at one is kept as ";
inline constexpr const char* LogSetAsideFailed = "could not keep the damaged file aside, it stays where it is: ";
// The compiler joins the literal on the next line to this name; the text ends in a colon and a
// space, ready for the file concerned. It covers the case where setting aside failed: the damaged
// file is then the only copy, so a save must not replace it.
inline constexpr const char* LogDamagedSlotNotWrittenOver =
    "a damaged slot file that could not be kept aside is not written over: ";
inline constexpr const char* LogAsideReplacedOldest = "every kept name is taken; the oldest kept file made room: ";
inline constexpr const char* LogPreparedSaveUnusable = "prepared save cannot be used: ";
inline constexpr const char* LogPassphraseIgnored = "save passphrase setting ignored: it must be 16 bytes";
inline constexpr const char* LogRecordIndexSeparator = ": ";
inline constexpr const char* LogRecordFieldSeparator = ", ";
inline constexpr const char* LogSettingsSaveFailed = "settings save failed: ";
inline constexpr const char* LogSettingsLoadFailed = "settings load failed";
// Ends in a space without a colon, so what is joined must carry the sentence on, starting with
// which value it was.
inline constexpr const char* LogSlotValueClamped = "slot value ";
// Saving before the first read would put values that never came from the files over the stored
// ones.
inline constexpr const char* LogSettingsNotYetRead = "settings and achievements not saved: not read yet";
inline constexpr const char* LogAchievementsSetAside = "unreadable achievements file kept as ";
inline constexpr const char* LogSettingsSetAside = "unreadable settings file kept as ";
inline constexpr const char* LogSettingsMoved = "settings file moved to the config folder: ";
inline constexpr const char* LogSettingsMoveFailed = "settings file left beside the saves, read from there: ";
// Two settings files can exist at once, one in the config folder and one beside the saves. This
// reports falling back to the second because the first does not read, while the line above it
// reports a move that failed.
inline constexpr const char* LogSettingsOlderRead =
    "the settings file does not read; reading the one beside the saves: ";
inline constexpr const char* LogFileTooLarge = "file refused, too large for what it holds: ";
inline constexpr const char* LogSlotTooLarge = "the slot would be larger than a slot file may be: ";
// Slot 3 is the slot a prepared save takes over. The game it held gets SuffixReplaced, and the
// next text reports the way back when the start fails.
inline constexpr const char* LogReplacedSlotKept = "the game slot 3 held is kept as ";
inline constexpr const char* LogReplacedSlotBack = "the start failed; the game slot 3 held is back in its place";
// Adjacent literals are joined with nothing between them, so the space after "its" must stay:
// without it the line would read "itslast whole version".
inline constexpr const char* LogSaveWriterStillAtWork =
    "the save writer is still at work after the wait's bound: going on without it (the file it writes keeps its "
    "last whole version)";
inline constexpr const char* LogHealthDropCheck = "health drop check";
inline constexpr const char* LogHealthDrop3 = "health drop 3";
inline constexpr const char* LogHealthDrop2 = "health drop 2";
inline constexpr const char* LogHealthDrop1A = "health drop 1a";
inline constexpr const char* LogHealthDrop1B = "health drop 1b";
inline constexpr const char* LogHealthDrop1C = "health drop 1c";

// --- the player ---
inline constexpr const char* LogPlayerLadderJump = "player: ladder jump";
inline constexpr const char* LogPlayerNoHealth = "player: health ran out";
inline constexpr const char* LogPlayerLeftPlayfield = "player: left the playfield";
// First of two fallbacks: the level's start replaces a checkpoint where the player cannot stand,
// and when the level has no place to stand at all, the next text reports the return to the title.
inline constexpr const char* LogCheckpointNotStandable =
    "the last life could not stand at the checkpoint; the level's start stands in for it: ";
inline constexpr const char* LogNoPlaceToStand = "no place to stand at in the level; back to the title: ";
inline constexpr const char* LogPlayerRespawnLoad = "player: respawn reloads the checkpoint level ";
inline constexpr const char* LogPlayerRespawnInPlace = "player: no checkpoint level to reload, respawning in place";
inline constexpr const char* LogPlayerGameOver = "player: game over";

// --- level loading ---
inline constexpr const char* LogLevelLoadStart = "loading level: ";
inline constexpr const char* LogLevelLoadEnd = "level load done";
inline constexpr const char* LogFocusLostInLoad = "focus lost during a level load";
// A bare log text, not a part of a song's name: SongPartArea3 is "area03", which does not contain
// "a3".
inline constexpr const char* LogMusicArea3 = "a3";
inline constexpr const char* LogLoadLevel = "load level";
inline constexpr const char* LogWaitGameplay = "waiting for the gameplay frame";
inline constexpr const char* LogLevelLoadFailed = "level load failed: ";
// After a failed load the previous level is the first choice; the title, in the next text, is for
// when there is none.
inline constexpr const char* LogLevelLoadFallback = "level load: back to the previous level ";
inline constexpr const char* LogLevelLoadToTitle = "level load: no previous level, back to the title";

// Doors and exits
inline constexpr const char* LogExitCarried = "exit zone: carried player leaves for ";
// LevelFolderPrefix is a relative folder, so a name with its own folder parts could point outside
// the level files.
inline constexpr const char* LogUnsafeTarget = "door or exit: refusing level name that is not a plain file name: ";
// Waiting for the player to step out keeps a zone he still stands in from asking for the same
// failed load again.
inline constexpr const char* LogExitWaitsForLeave =
    "exit zone: its level did not load, waiting for the player to leave: ";
inline constexpr const char* LogDoorWaitsForLeave = "door: its level did not load, shut until the player leaves: ";
inline constexpr const char* LogEntryMissing = "level load: no door or exit zone bears the entry id, start cell kept: ";

// The foes' shots
inline constexpr const char* LogRayStill = "ray shot with no step ended at once";
// The bound ends a ray that moves but meets nothing; the text above covers one with no step, which
// could never get anywhere.
inline constexpr const char* LogRayTooLong = "ray shot stopped after its longest flight";

// The gameplay frame
inline constexpr const char* LogContinueAfterEnding = "game over: continuing from the checkpoint level";

// Dialogue
inline constexpr const char* LogStoryValue = "story value: ";
// A step of the story that no row of the step table declares: refused, the value stays.
inline constexpr const char* LogStoryStepRefused = "story step refused (no row declares it): ";
// A level change into a room the story has not opened (or has shut again) at its value: refused.
inline constexpr const char* LogRoomShut = "room shut by the story: ";
// A load that lands elsewhere than where it was asked to (a refusal, a continue in the camp) says why.
inline constexpr const char* LogLandedElsewhere = "arrival elsewhere: ";
// A continue (or a respawn at the checkpoint) whose place's map does not load starts in the camp; when
// the camp's does not load either it has nowhere to land.
inline constexpr const char* LogContinueMapUnloadable = "the place's map does not load, starting again in the camp: ";
inline constexpr const char* LogNoLandingForContinue = "no map to continue in loads, not even the camp's: ";
// A continue's place outside its room or inside a wall: the room's start (or the camp) instead.
inline constexpr const char* LogPlaceNotInTheRoom = "the place lies outside its room or in a wall: ";
// Here the story refuses the room, whereas LogExitWaitsForLeave is for a level that was asked for
// and did not load.
inline constexpr const char* LogExitShutByStory = "exit zone: its room is shut by the story, it holds the player: ";
inline constexpr const char* LogDialogueNoSpawner = "dialogue: no timed foe spawner kind, the characters stay";
inline constexpr const char* LogTableColumnOutside = "arena table: a pillar's column is outside the table, it stays: ";
inline constexpr const char* LogFlightEnding = "flight: closing";
// Elevators
inline constexpr const char* LogElevatorRideDown = "elevator: ride from the first stop";
inline constexpr const char* LogElevatorArrivalSkipped = "elevator arrival without an elevator in the level, entry ";

// The title screen
inline constexpr const char* LogContinueSlot1 = "continue slot 1";
// Each slot has its own whole text, so no number is joined; a further slot would need another
// constant.
inline constexpr const char* LogContinueSlot2 = "continue slot 2";
inline constexpr const char* LogContinueSlot3 = "continue slot 3";
inline constexpr const char* LogLaunchDone = "launch: craft away";
inline constexpr const char* LogPrologueSkipped = "prologue skipped";
inline constexpr const char* LogTitleWaitsForLoad = "title: waiting for the level behind it to load";
inline constexpr const char* LogPreparedNameRefused = "prepared saves: not a plain file name, left out: ";
inline constexpr const char* LogSlotErased = "slot erased: ";
// One bad value is put right and the rest stays in use; a file that cannot be read at all is
// reported by LogSettingsSetAside instead.
inline constexpr const char* LogSettingsValueFixed = "settings: value out of range, fixed: ";

// --- bosses ---
inline constexpr const char* LogBossHealthMissing = "boss health table: no entry, default health kept: ";
// Moving on matters: a boss that waited for an action without code would stay at that entry of its
// table.
inline constexpr const char* LogBossUnknownAction = "boss: no code for this action, the table moves on: ";

}  // namespace game::log
