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
// Title screen: main menu (the highlight puts the label between the two marks)
inline constexpr const char* TextMenuStart = "New game";
inline constexpr const char* TextMenuContinue = "Continue";
inline constexpr const char* TextMenuOptions = "Options";
inline constexpr const char* TextMenuGameCenter = "Achievements";
inline constexpr const char* TextMarkLeft = "> ";
inline constexpr const char* TextMarkRight = " <";
inline constexpr const char* TextMenuBack = "Back";
// Slot page
inline constexpr const char* TextSlotHeadingUsed = "Continue your journey";
inline constexpr const char* TextSlotHeadingEmpty = "Begin a new journey";
inline constexpr const char* TextSlotLabel = "Slot ";
inline constexpr const char* TextSlotSaved = "Saved";
inline constexpr const char* TextSlotPlayTime = "Played";
inline constexpr const char* TextSlotCompletion = "Complete";
inline constexpr const char* TextSlotHealth = "Health";
inline constexpr const char* TextSlotEnergy = "Energy";
inline constexpr const char* TextSlotThrowables = "Bombs";
inline constexpr const char* TextSlotErase = "Erase";
inline constexpr const char* TextSlotYes = "Yes";
inline constexpr const char* TextSlotNo = "No";
inline constexpr const char* TextEraseLine1 = "Erase this";
inline constexpr const char* TextEraseLine2 = "journey for";
inline constexpr const char* TextEraseLine3 = "good?";
inline constexpr const char* TextFailedLine1 = "This slot was";
inline constexpr const char* TextFailedLine2 = "damaged and";
inline constexpr const char* TextFailedLine3 = "is now empty";
inline constexpr const char* TextLeftInPlaceLine1 = "This slot is";
inline constexpr const char* TextLeftInPlaceLine2 = "damaged and is";
inline constexpr const char* TextLeftInPlaceLine3 = "left untouched";
inline constexpr const char* TextNoLevelLine1 = "This journey's";
inline constexpr const char* TextNoLevelLine2 = "place and camp";
inline constexpr const char* TextNoLevelLine3 = "will not load";
// Character page
inline constexpr const char* TextCharacterHeading = "Who will you be?";
inline constexpr const char* TextCharacterPrimary = "Kestrel";
inline constexpr const char* TextCharacterAlternate = "Wren";
// Options page
inline constexpr const char* TextOptionsHeading = "Options";
inline constexpr const char* TextControlsHeading = "Controls";
inline constexpr const char* TextOptionsMusic = "Music volume";
inline constexpr const char* TextOptionsSound = "Sound volume";
inline constexpr const char* TextOptionsFullScreen = "Full screen";
inline constexpr const char* TextOptionsControls = "Controls...";
inline constexpr const char* TextOptionsOn = "on";
inline constexpr const char* TextOptionsOff = "off";
// Controls view: the pad's picture
inline constexpr const char* TextPadMove = "Move and aim";
inline constexpr const char* TextPadJump = "Jump";
inline constexpr const char* TextPadFire = "Fire";
inline constexpr const char* TextPadThrow = "Throw a bomb";
inline constexpr const char* TextPadSpecial = "Special weapon";
inline constexpr const char* TextPadAction = "Talk and use";
inline constexpr const char* TextPadWheel = "Weapon wheel (hold)";
inline constexpr const char* TextPadDash = "Dash";
inline constexpr const char* TextPadPause = "Pause and map";
inline constexpr const char* TextPadBeacon = "Beacon and teleport";
inline constexpr const char* TextPadLayoutHint = "Press Y to change how you move:";
inline constexpr const char* TextPadLayoutStick = "stick";
inline constexpr const char* TextPadLayoutDpad = "direction pad";
// Controls view: the keyboard rows (label, then the prompt of the rebinding pass)
inline constexpr const char* TextKeyRowUp = "Look up";
inline constexpr const char* TextKeyRowLeft = "Move left";
inline constexpr const char* TextKeyRowDown = "Crouch";
inline constexpr const char* TextKeyRowRight = "Move right";
inline constexpr const char* TextKeyRowJump = "Jump";
inline constexpr const char* TextKeyRowSpecial = "Special weapon";
inline constexpr const char* TextKeyRowFire = "Fire";
inline constexpr const char* TextKeyRowThrow = "Throw a bomb";
inline constexpr const char* TextKeyRowWheel = "Weapon wheel";
inline constexpr const char* TextKeyRowDash = "Dash";
inline constexpr const char* TextKeyRowBeacon = "Set a beacon";
inline constexpr const char* TextKeyRowTeleport = "Teleport";
inline constexpr const char* TextKeyRowAction = "Talk and use";
inline constexpr const char* TextKeyPromptPrefix = "Press a key for: ";
inline constexpr const char* TextKeyRefused = "That key is taken!";
inline constexpr const char* TextKeyPlaceholder = "...";
inline constexpr const char* TextKeyIdleHint = "Rebind";
inline constexpr const char* TextKeyStandingHint = "Reset";
// Prepared saves and the prologue
inline constexpr const char* TextPreparedTitle = "Saved games";
// A saved-games row: "<name>: <place>, <story>" ("Before the crusher: Crusher hall, 45%").
inline constexpr const char* TextPreparedPlaceLead = ": ";
inline constexpr const char* TextPreparedStoryLead = ", ";
inline constexpr const char* TextPreparedRowUnreadable = " (cannot be read)";
inline constexpr const char* TextPreparedKeepsSlot3 = "Slot 3's game will be kept as ";
inline constexpr const char* TextPreparedSlot3NoName = "Slot 3's game has no name left to be kept under";
inline constexpr const char* TextPreparedUnreadable = "This saved game cannot be read";
inline constexpr const char* TextPreparedDamaged = "This saved game is damaged";
inline constexpr const char* TextPreparedNoLevel = "Neither this saved game's place nor Ember Camp can be loaded";
inline constexpr const char* TextPreparedNotWritten = "Slot 3 cannot be written: nothing was started";
// The question before a prepared save replaces slot 3's game: "Replace slot 3's game (saved <date>,
// <completion>)?", answered "Yes (ENTER): kept as <name>" or "No (ESCAPE)".
inline constexpr const char* TextPreparedReplaceLead = "Replace slot 3's game (saved ";
inline constexpr const char* TextPreparedReplaceMid = ", ";
inline constexpr const char* TextPreparedReplaceEnd = ")?";
inline constexpr const char* TextPreparedReplaceKeptAs = ": kept as ";
// The key an answer is given by, after its word: "Yes (ENTER)".
inline constexpr const char* TextAnswerKeyOpen = " (";
inline constexpr const char* TextAnswerKeyClose = ")";
// A lost life or a continue whose place the story keeps shut (or a screen's, no place to play) starts again in the camp
inline constexpr const char* TextRespawnInCamp = "That place is shut for now: back at Ember Camp";
// ...and one whose place's map does not load, or where he cannot stand (outside its room, in a wall)
inline constexpr const char* TextCampInsteadOfUnloadable = "That place cannot be loaded: back at Ember Camp";
inline constexpr const char* TextRoomsEntryInsteadOfPlace = "Your place there was lost: back at the room's start";
inline constexpr const char* TextCampInsteadOfPlace = "Your place there was lost: back at Ember Camp";
// The slot page's card of such a slot, and of one that cannot continue at all
inline constexpr const char* TextSlotContinuesInCamp = "Continues at Ember Camp";
inline constexpr const char* TextSlotContinuesAtEntry = "Continues at the room's start";
inline constexpr const char* TextSlotContinuesNowhere = "No map it could go on in loads";
// A save that failed during play
inline constexpr const char* TextNotSaved = "The game could not be saved!";
inline constexpr const char* TextSettingsNotSaved = "The settings could not be saved!";
inline constexpr const char* TextSlotRestored = "The slot was damaged: its previous save was loaded";
inline constexpr const char* TextSettingsUnreadable = "The settings could not be read: defaults in use";
inline constexpr const char* TextAchievementsUnreadable = "The achievements could not be read";
inline constexpr const char* TextFileKeptAs = " (kept as ";
inline constexpr const char* TextFileKeptAsEnd = ")";
inline constexpr const char* TextFileLeftUntouched = " (the file is left untouched)";
// With no home folder, where the saves go is not found again by the next start (the log says why)
inline constexpr const char* TextSavesThisStartOnly = "No home folder: the next start will not find these saves";
inline constexpr const char* TextNothingSaved = "No home folder and no folder for the saves: nothing is saved";
inline constexpr const char* TextSkipPrompt = "Skip";
inline constexpr const char* TextCaption0 = "Long ago...";
inline constexpr const char* TextCaption1Primary =
    "Kestrel watched the last ember of the old forge die over the valley.";
inline constexpr const char* TextCaption1Alternate =
    "Wren watched the last ember of the old forge die over the valley.";
inline constexpr const char* TextCaption2 = "The cold came.";
inline constexpr const char* TextCaption3 =
    "Somewhere below the ash, the first fire still burns. Someone must find it.";
inline constexpr const char* TextCaption4 = "The craft rises. The search begins.";
// Shown when the shared content cannot be loaded
inline constexpr const char* TextContentFailed = "The game's content could not be loaded.";
inline constexpr const char* TextSeeLog = "See the log for details.";

// --- story objectives shown by the map view ---
// Each names what the player does in the room the map marks at its story values (the progress record's
// objectives); where the story moves on elsewhere at a value, the text says where he goes on from it.
inline constexpr const char* TextObjective00 = "Talk to Old Brann by the camp's fire";
inline constexpr const char* TextObjective01 = "Reach the old terminal in the hollow's cellar, then see the hermit";
inline constexpr const char* TextObjective02 = "Talk to Foreman Hask in the hermit's room";
inline constexpr const char* TextObjective03 = "Find Marrow in the detour, past the hermit's room";
inline constexpr const char* TextObjective04 = "Get Wick's gun in the watchtower";
inline constexpr const char* TextObjective05 = "Go through the workshop and clear the warden hall past it";
inline constexpr const char* TextObjective06 = "Find Tally in the detour";
inline constexpr const char* TextObjective07 = "Ask in the workshop about the launch pad";
inline constexpr const char* TextObjective08 =
    "Take the night crossing, off the detour, to Old Brann at the launch pad";
inline constexpr const char* TextObjective09 = "Board the capsule on the launch pad";
inline constexpr const char* TextObjective10 = "Ride the capsule";
inline constexpr const char* TextObjective11 = "Talk to Foreman Hask where the capsule lands";
inline constexpr const char* TextObjective13 = "Go back up to Wick in the watchtower";
inline constexpr const char* TextObjective14 = "Go down to the swarm hall";
inline constexpr const char* TextObjective15 = "Go down the Lower Caverns to the swarm hall";
inline constexpr const char* TextObjective16 = "Defeat the wyrm in the swarm hall";
inline constexpr const char* TextObjective19 = "Go down into the gatehouse";
inline constexpr const char* TextObjective20 = "Find the gatehouse switch";
inline constexpr const char* TextObjective22 = "Defeat the crusher in the gatehouse";
inline constexpr const char* TextObjective24 = "Meet the visitor in the upper ruins";
inline constexpr const char* TextObjective25 = "Defeat the forge warden";
inline constexpr const char* TextObjective29 =
    "Go down the old mine, past the holding cells, to the third warp station";
inline constexpr const char* TextObjective30 = "Meet Old Brann in the detour";
inline constexpr const char* TextObjective31 = "Go up the machine room, off the vent shaft, to the sentinel gate";
inline constexpr const char* TextObjective36 = "Hear out the sentinel gate";
inline constexpr const char* TextObjective37 = "Go down the shaft to the hive queen";
inline constexpr const char* TextObjective41 = "Get past the ambush to the gate boss";
inline constexpr const char* TextObjective49 = "Power up the reactor";
inline constexpr const char* TextObjective50 = "Meet Old Brann at the sentinel gate";
inline constexpr const char* TextObjective51 = "Defeat the beam guardian";
inline constexpr const char* TextObjective56 =
    "Go through the beam hall, off the Lower Caverns, to the fifth warp station";
inline constexpr const char* TextObjective57 = "Watch the dawn with Old Brann and Sera in the detour";
inline constexpr const char* TextObjective58 = "Clear the road at the old tower: warp there from the first station";
inline constexpr const char* TextObjective59 = "Defeat the deep guardian";
inline constexpr const char* TextObjective63 = "Go on to the archive";
inline constexpr const char* TextObjective64 = "Talk to the archivist";
inline constexpr const char* TextObjective65 = "Go up the lift hall, off the machine room, to the core guardian";
inline constexpr const char* TextObjective66 = "Defeat the core guardian";
inline constexpr const char* TextObjective69 = "Call the visitor at the market's shrine stone";
inline constexpr const char* TextObjective70 = "Return to the workshop and go on to the last fight";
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
inline constexpr const char* TextMapLegendGoal = "Your goal";  // beside the objective's yellow square
inline constexpr const char* TextMapHint = "Pinch to zoom, drag to look";
inline constexpr const char* TextMapCentre = "Centre";
inline constexpr const char* TextMapClose = "Close";
// The map's hints for keys and a controller (the touch hint above names gestures): "<keys> look,
// <out>/<in> zoom, <key> centre, <key> close", the keys as the controls page names them.
inline constexpr const char* TextHintArrowKeys = "Arrows";
inline constexpr const char* TextMapKeysLook = " look, ";
// After directions bound to other keys: the arrows pan the map too.
inline constexpr const char* TextMapKeysAndArrows = " or arrows";
inline constexpr const char* TextMapKeysZoom = " zoom, ";
inline constexpr const char* TextMapKeysCentre = " centre, ";
// Escape is a fixed key here: named in the sentence's own case, not as the key list shows it.
inline constexpr const char* TextMapKeysClose = "Esc close";
inline constexpr const char* TextMapPadHint = "Stick look, LB/RB zoom, A centre, B close";
// The new-places notice's second line off touch: the bound map key, or the controller's way there.
inline constexpr const char* TextMapHintKeyPrefix = "Press ";
inline constexpr const char* TextMapHintKeySuffix = " for the map";
inline constexpr const char* TextMapHintPad = "Press Start, then Map";
// A controller's buttons as the hints name them (a controller's layout is fixed).
inline constexpr const char* TextPadButtonJump = "A";
inline constexpr const char* TextPadButtonFire = "Y";
inline constexpr const char* TextPadButtonThrow = "B";
inline constexpr const char* TextPadButtonDash = "LB";
inline constexpr const char* TextPadButtonBeacon = "LT";
// The title's answers: confirm, and the slot page's erase.
inline constexpr const char* TextPadButtonConfirm = "A";
inline constexpr const char* TextPadButtonErase = "Y";
// The controls page while a controller is in use: its fixed buttons and what they do.
inline constexpr const char* TextPadButtonMove = "Stick, d-pad";
inline constexpr const char* TextPadButtonSpecial = "X";
inline constexpr const char* TextPadButtonAction = "D-pad up";
inline constexpr const char* TextPadButtonWheel = "RB";
inline constexpr const char* TextPadButtonTeleport = "RT";
inline constexpr const char* TextPadButtonPause = "Start";
inline constexpr const char* TextPadButtonBack = "B";
inline constexpr const char* TextControllerRowMove = "Move, climb, crouch";
inline constexpr const char* TextControllerRowPause = "Pause, map, quit";
inline constexpr const char* TextControllerRowBack = "Back in menus";
inline constexpr const char* TextControllerFixed = "A controller's buttons are fixed; keys are rebound by keyboard";
// The keyboard layout's fixed rows: the pause menu and the map.
inline constexpr const char* TextKeyRowPause = "Pause menu";
inline constexpr const char* TextKeyRowMap = "Map";

// --- per-level setup ---
inline constexpr const char* TextWarpUnlocked = "Warp station unlocked";
inline constexpr const char* TextDeepWardenTitle = "The Deep Warden";

// --- level script ---
inline constexpr const char* TextFoesCleared = "The hall is clear";
// A turret-room line; while it shows, the player is walked back from the far end.
inline constexpr const char* TextTurretWarning = "Stay behind the turret";

// --- HUD ---
inline constexpr const char* TextDigitPad = "0";  // the leading zero of one-digit counters, the keypad's 0
inline constexpr const char* TextCountdownSeparator = ":";
inline constexpr const char* TextCodeCursor = "_";
inline constexpr const char* TextKeypad2 = "ABC";
inline constexpr const char* TextKeypad3 = "DEF";
inline constexpr const char* TextKeypad4 = "GHI";
inline constexpr const char* TextKeypad5 = "JKL";
inline constexpr const char* TextKeypad6 = "MNO";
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
// The way out of play (saved as quitting saves), and its question once chosen.
inline constexpr const char* TextPauseQuit = "Quit to title";
inline constexpr const char* TextPauseQuitConfirm = "Quit? Confirm again";
inline constexpr const char* TextTextLogFooter = "Messages found:";
inline constexpr const char* TextTextLogFooterSuffix = "so far";
inline constexpr const char* TextItemHint = "Use in play";
inline constexpr const char* TextSoundMusic = "Music";
inline constexpr const char* TextSoundEffects = "Effects";
inline constexpr const char* TextVolumePrefix = "< ";
inline constexpr const char* TextVolumeSuffix = "%";
inline constexpr const char* TextVolumeClosing = " >";
inline constexpr const char* TextWarpTitle = "Warp stations";
// Over the map while no station is open to travel to (a new game's first station opens with the story).
inline constexpr const char* TextWarpNoneOpen = "No warp station is open to you yet";
inline constexpr const char* TextWarpName1 = "Cinder Gate";
inline constexpr const char* TextWarpName2 = "Mossy Steps";
inline constexpr const char* TextWarpName3 = "Glass Shore";
inline constexpr const char* TextWarpName4 = "Glass Ridge";
inline constexpr const char* TextWarpName5 = "Lower Caverns";
inline constexpr const char* TextWarpName6 = "Old Tower";
inline constexpr const char* TextWarpName7 = "Ember Pool";
inline constexpr const char* TextWarpName8 = "Camp Market";
inline constexpr const char* TextPanelTitle1 = "Field notes";
inline constexpr const char* TextPanelTitle2 = "Survey tables";
inline constexpr const char* TextPanelTitle3 = "Old songs";
inline constexpr const char* TextPanelPagePrefix = "Page ";
inline constexpr const char* TextPanelPageSuffix1 = " of the notes";
inline constexpr const char* TextPanelPageSuffix2 = " of the tables";
inline constexpr const char* TextPanelPageSuffix3 = " of the songs";

// --- credits ---
inline constexpr const char* TextCreditsSkip = "Skip";

// --- dialogue actions ---
inline constexpr const char* TextWarpRouteOpened = "A new warp route is open";
inline constexpr const char* TextBossNameCrusher = "IRONJAW";
inline constexpr const char* TextBossNameWarden = "THE WARDEN";
inline constexpr const char* TextBossNameGatekeeper = "GATEKEEPER";
inline constexpr const char* TextBossNameHive = "HIVE MOTHER";
inline constexpr const char* TextBossNameRider = "SKY RIDER";
inline constexpr const char* TextBossNameMaw = "THE MAW";
inline constexpr const char* TextBossNameTwins = "EMBER TWINS";
inline constexpr const char* TextBossNameHeart = "THE EMBERHEART";
inline constexpr const char* TextBossNameWyrm = "THE BURROWER";

// --- item pickups, boosts and notes ---
inline constexpr const char* TextItemFoundPrefix = "Found: ";
inline constexpr const char* TextItemSong = "A new song for the jukebox";
inline constexpr const char* TextItemKeyHintPrefix = "Press ";
inline constexpr const char* TextItemNewWeaponHint = "Hold the wheel button to change weapons";
inline constexpr const char* TextItemLowEnergy = "Not enough energy to fire it yet";
inline constexpr const char* TextItemChargeGun = "Charge gun! The special button fires it, hold it to charge";
inline constexpr const char* TextItemFireTouch = "Tap the fire button to shoot";
inline constexpr const char* TextItemFireSuffix = " to shoot";
inline constexpr const char* TextItemScatterGun = "Scatter gun: four pellets in a fan";
inline constexpr const char* TextItemBombGun = "Bomb gun: a heavy shell that pushes you back";
inline constexpr const char* TextItemAutoGun = "Auto gun: hold fire for a stream of shots";
inline constexpr const char* TextItemSpreadGun = "Spread gun: nine shots over half a circle";
inline constexpr const char* TextItemBeamGun = "Beam gun: a beam that cuts through everything";
inline constexpr const char* TextItemGrenadeLauncher = "Grenade launcher: grenades that bounce and blow";
inline constexpr const char* TextItemMissileGun = "Missile gun: missiles that find their foe";
inline constexpr const char* TextItemClusterGun = "Cluster gun: a shell that bursts into bomblets";
inline constexpr const char* TextItemTripleShotGun = "Triple shot: a shot that comes back";
inline constexpr const char* TextItemHeavyGun = "Heavy gun: one big slug, no waiting";
inline constexpr const char* TextItemDashTouch = "Swipe to dash";
inline constexpr const char* TextItemDashSuffix = " to dash";
inline constexpr const char* TextItemDashFollowUp = "Dash through gaps and past foes";
inline constexpr const char* TextItemTeleportTouchA = "Tap the beacon button to set a beacon";
inline constexpr const char* TextItemTeleportTouchB = "Tap the teleport button to jump back to it";
inline constexpr const char* TextItemTeleportKeysA = "The beacon key sets a beacon";
inline constexpr const char* TextItemTeleportKeysB = "The teleport key takes you back to it";
inline constexpr const char* TextItemTeleportTouch = "Set a beacon, then teleport back to it";
inline constexpr const char* TextItemTeleportSuffix = " to set a beacon";
inline constexpr const char* TextItemTeleportFollowUp = "A beacon stays where you leave it";
inline constexpr const char* TextItemChargeA = "Charge shot!";
inline constexpr const char* TextItemChargeB = "Hold the special button to charge a big shot";
inline constexpr const char* TextItemDoubleJumpA = "Double jump!";
inline constexpr const char* TextItemDoubleJumpB = "Jump again in the air to go higher";
inline constexpr const char* TextItem14 = "An old badge. Someone will want it back";
inline constexpr const char* TextItemThrowTouchA = "Tap the bomb button to throw a bomb";
inline constexpr const char* TextItemThrowTouchB = "Hold down while you tap it to drop one";
inline constexpr const char* TextItemThrowSuffixA = " to throw a bomb";
inline constexpr const char* TextItemThrowSuffixB = " with Down held to drop one";
inline constexpr const char* TextItemThrowFollowUp = "Bombs come back over time";
inline constexpr const char* TextItem30 = "The red key hums in your hand";
inline constexpr const char* TextItem31 = "The blue key is cold as ice";
inline constexpr const char* TextItem32 = "The green key smells of moss";
inline constexpr const char* TextItemSpecialItems = "Three keys open the old vault";
inline constexpr const char* TextEnergyBoost = "Energy boost! Fire at will";
inline constexpr const char* TextPowerUp = "Power-up! Nothing can stop you";
inline constexpr const char* TextNote = "Someone scratched a note here: the blocks give way to shots";
// A barred door tried, or an exit that holds the player: the story keeps the room beyond shut
inline constexpr const char* TextWayShut = "This way is shut for now";
inline constexpr const char* TextDroneReleased = "A drone joins you for a while";
// A checkpoint is reached
inline constexpr const char* TextCheckpoint = "Checkpoint reached";

// --- text items, item givers and terminals ---
inline constexpr const char* TextFoundLeadIn = "Messages found: ";
inline constexpr const char* TextFoundEnding = " - press the action button to read";
inline constexpr const char* TextFoundFromVehicle = "A message! Stop to read it";
inline constexpr const char* TextTalkerTitle = "Message";  // what the catalogue's text items start with
inline constexpr const char* TextTalkerText = "...";
inline constexpr const char* TextUpgradeHealth = "Max health up!";
inline constexpr const char* TextUpgradeEnergy = "Max energy up!";
inline constexpr const char* TextUpgradeThrowables = "Max bombs up!";

// --- the jukebox's song menu ---
inline constexpr const char* TextJukeboxHeading = "Jukebox";
inline constexpr const char* TextJukeboxEmpty = "No records yet";
inline constexpr const char* TextJukeboxPlay = "Play";
inline constexpr const char* TextJukeboxPause = "Pause";
inline constexpr const char* TextJukeboxClose = "Close";
// The titles of the eighteen records, by song number.
inline constexpr const char* TextJukeboxTitles[18] = {
    "Ember Dawn", "First Steps",   "Grotto Echoes", "Gully Wind",         "Lower Dark", "Old Tower",
    "Vault Hush", "Ash Field",     "Glass Works",   "Victory Flight",     "Iron Heart", "Sky Dock",
    "Rover Run",  "Crawler Blues", "The Last Door", "Thanks for Playing", "Citadel",    "Needle Drop",
};

}  // namespace game::text
