// The dialogue scripts and the lines the code names, by name: first those that move the story, with
// which the step table (progress/StorySteps.inc) names its triggers, then the lines whose action does
// something else. tools/storytables.py reads them as data. A script's number is the id the dialogue's
// script table and the level files give it; a line's is the action the script's line carries (the
// dialogue's line actions handle it, the main box's and the second box's apart). The script's name is
// that of its function in the script table; a line's says what its action does.
#pragma once

namespace game::story::trigger {

// --- scripts whose body takes a step ---
inline constexpr int BrannToTheGateScript = 2;  // Old Brann by his fire
inline constexpr int BrannAtLiftScript = 22;
inline constexpr int HermitsWayScript = 219;         // the landing's words
inline constexpr int SootOnNoseScript = 412;         // Wick's stone
inline constexpr int NearlyThereScript = 678;        // Kestrel at the reactor
inline constexpr int SmokeDetourScript = 770;        // Marrow in the detour
inline constexpr int BrannWelcomeBackScript = 1000;  // the third warp station's stone
inline constexpr int TallyFeelsTheQuakeScript = 1004;
inline constexpr int RoadClearScript = 1005;  // Kestrel at the old tower

// --- scripts whose line takes a step, and those lines ---
inline constexpr int HermitGrottoScript = 197;
inline constexpr int HermitMarksHerRoomLine = 13;
inline constexpr int HaskAtDigScript = 132;
inline constexpr int HaskMarksTheDetourLine = 18;
inline constexpr int WickWorkshopScript = 1010;
inline constexpr int WickGivesHisGunLine = 3;
inline constexpr int TallyAtLiftScript = 77;
inline constexpr int TallyMarksTheWorkshopLine = 28;
inline constexpr int DorranAtBridgeScript = 60;
inline constexpr int DorranMarksTheCrossingLine = 29;
inline constexpr int HaskByCapsuleScript = 220;
inline constexpr int HaskMarksTheWatchtowerLine = 30;
inline constexpr int VaultWardenScript = 224;  // the crusher's talk
inline constexpr int CrusherFightLine = 2;
inline constexpr int BrannAtHatchScript = 442;  // the visitor in the ruins
inline constexpr int VisitorMarksTheForgeLine = 15;
inline constexpr int HollowThroneScript = 232;  // the forge warden's talk
inline constexpr int ForgeFightLine = 19;
inline constexpr int SecondGateScript = 1001;  // the lookout at the detour
inline constexpr int LookoutOpensTheGateLine = 5;
inline constexpr int WorkshopGateLampsScript = 670;  // the turret keeper's warning, in the second box
inline constexpr int KeeperWarningLine = 1;
inline constexpr int JammedGateScript = 671;  // the turret keeper's second talk
inline constexpr int KeeperLetsThePlayerOnLine = 23;
inline constexpr int RopeDropScript = 667;  // the sentinel gate's talk
inline constexpr int DownTheShaftLine = 14;
inline constexpr int HiveQueenScript = 669;
inline constexpr int HiveQueenFightLine = 22;
inline constexpr int GateKeeperParleyScript = 668;
inline constexpr int GateBossFightLine = 21;
inline constexpr int SmithKellBladeScript = 1011;  // Old Brann at the sentinel gate
inline constexpr int BrannHandsOverTheBladeLine = 4;
inline constexpr int LookoutScript = 1002;  // the dawn's talk at the detour
inline constexpr int LookoutMarksTheRoadLine = 32;
inline constexpr int SmokeSignalScript = 1007;  // the archivist
inline constexpr int ArchivistMarksTheCoreLine = 12;
inline constexpr int ShrineVisitorScript = 1008;
inline constexpr int VisitorMarksTheLastFightLine = 11;

// --- scripts the code starts that take no step ---
inline constexpr int WaitingRemarksScript = 680;  // the words over the game-over picture
inline constexpr int RiderTauntScript = 690;      // the core's rider lands by the player
inline constexpr int RiderOnMountScript = 1016;   // the rider calls up its gunners

// --- lines of the main box whose action takes no step ---
inline constexpr int CrusherDropsInLine = 1;     // the gatehouse crusher drops in, crates shaken loose
inline constexpr int ChaseFromTheRightLine = 6;  // a chase band sweeps in from the far right
inline constexpr int WarpRouteOpensLine = 7;     // the market's warp station is tied to the old tower's
inline constexpr int CollapseStartsLine = 8;     // the heart of the fire's last words bring the roof down
inline constexpr int WyrmRisesLine = 9;          // the digger's noise: the wyrm's scene starts
inline constexpr int VisitorLeavesLine = 10;     // the shrine's visitor leaves, the spent prop swapped
inline constexpr int LookoutVistaLine = 16;      // the dawn's vista plays
inline constexpr int LookoutVistaEndLine = 17;   // and holds its last picture
inline constexpr int SentinelWalksOffLine = 20;  // the sentinel walks off past the gate
inline constexpr int RiderFightLine = 24;        // the core's rider drops in and fights
inline constexpr int HeartFightLine = 25;        // the fortress's heart drops in and fights
inline constexpr int MawFightLine = 26;          // the chained maw roars and fights
inline constexpr int TwinsFightLine = 27;        // the deep wardens fight
inline constexpr int StoryChimeLine = 31;        // the story's chime sounds
inline constexpr int MachinesStopLine = 33;      // the market's machines stop
inline constexpr int EmberSceneLine = 34;        // the Ember's gift stages the camp's gathering
inline constexpr int CreditsRollLine = 35;       // the elder's last words roll the credits
inline constexpr int ScriptStingLine = 36;       // the hermit's sting sounds
inline constexpr int ChaseFromTheLeftLine = 37;  // a chase band sweeps in from the left edge
inline constexpr int VisitorSentAwayLine = 38;   // the visitor in the ruins goes on ahead
inline constexpr int HazardsTurnLine = 39;       // the closing walls' hazards turn about
inline constexpr int SmokeHintLine = 40;         // Marrow's smoke: the timed hint shows
inline constexpr int QuakeHintLine = 41;         // Tally feels the quake: the timed hint shows

// --- lines of the second box whose action takes no step ---
inline constexpr int AmbushPauseAltLine = 2;          // the ambush's second character holds its pose
inline constexpr int AmbushFirstFoesAltLine = 3;      // the ambush's first characters become foes
inline constexpr int AmbushOtherFoesAltLine = 4;      // and the rest of them
inline constexpr int EmberStirsAltLine = 8;           // none: the second box has no action of this number
inline constexpr int FarVoiceSignalAltLine = 9;       // the far voice's signal sounds
inline constexpr int FarVoiceToTheTitleAltLine = 10;  // the far voice's last line sends the game to the title

}  // namespace game::story::trigger
