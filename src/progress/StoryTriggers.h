// The dialogue scripts and the lines that move the story, by name: the step table
// (progress/StorySteps.inc) names its triggers with these, and tools/storytables.py reads them as data.
// A script's number is the id the dialogue's script table and the level files give it; a line's is the
// action the script's line carries (the dialogue's line actions handle it). The script's name is that of
// its function in the script table.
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

}  // namespace game::story::trigger
