// Kind names: the literal that identifies each level object, foe, scenery prop and decoration kind
// in the level files and in the catalogues. A constant keeps its text everywhere; the level files
// in content/ and the level editors write exactly these texts. A constant is named for its kind;
// where its text differs from that name, a comment says what the text is (mostly the name of the
// class the catalogue makes).
#pragma once

#include <array>

namespace game::kind {

// --- level objects: the level-object catalogue's name table, in its order ---
inline constexpr const char* KindExtendingBarrier = "ExtendingBarrier";
inline constexpr const char* KindLeverPanel = "LeverPanel";
inline constexpr const char* KindChannelSwitch = "ChannelSwitch";
inline constexpr const char* KindSpringPad = "SpringPad";
inline constexpr const char* KindHitBreakBlock = "HitBreakBlock";
inline constexpr const char* KindCameraZone = "CameraZone";
inline constexpr const char* KindLoopingProp = "LoopingProp";
inline constexpr const char* KindFoeSpawner = "FoeSpawner";
inline constexpr const char* KindSwingingCheckpoint = "Checkpoint";  // text: the name of its class
inline constexpr const char* KindOpenableChest = "OpenableChest";
inline constexpr const char* KindFoeWaveSpawner = "FoeWaveSpawner";
inline constexpr const char* KindCrumblingBlock = "PickupBlock";  // text: the name of its class
inline constexpr const char* KindItemGiver = "ItemGiver";
inline constexpr const char* KindMovingPlatform = "ConveyorBlock";  // text: the name of its class
inline constexpr const char* KindCarryPlatform = "CarryPlatform";
inline constexpr const char* KindDeadlyColumn = "DeadlyColumn";
inline constexpr const char* KindLiftPlatform = "TransportCapsule";  // text: the name of its class
inline constexpr const char* KindEffectPlatform = "EffectPlatform";
inline constexpr const char* KindTouchSpawner = "TouchSpawner";
inline constexpr const char* KindLevelDoor = "LevelDoor";
inline constexpr const char* KindLevelExitZone = "LevelExitZone";
inline constexpr const char* KindElevator = "Elevator";
inline constexpr const char* KindParticleEmitter = "ParticleEmitter";
inline constexpr const char* KindItemDispenser = "ItemDispenser";
inline constexpr const char* KindShootableBreakable = "ShootableBreakable";
inline constexpr const char* KindUpdraftColumn = "UpdraftColumn";
inline constexpr const char* KindBreakableObject = "PhasingBlock";  // text: the name of its class
inline constexpr const char* KindFadingPlatform = "FadingPlatform";
inline constexpr const char* KindTouchHazard = "TouchHazard";
inline constexpr const char* KindKeyProximityObject = "JetVent";               // text: the name of its class
inline constexpr const char* KindKeyProximityObjectLarge = "DirectedJetVent";  // text: the name of its class
inline constexpr const char* KindShatterBlock = "ShatterBlock";
inline constexpr const char* KindPlainObject = "PlainObject";
inline constexpr const char* KindCrusher = "Crusher";
inline constexpr const char* KindWarpStation = "WarpStation";
inline constexpr const char* KindTalker = "Talker";
inline constexpr const char* KindNpcShop = "ItemPickup";  // text: the name of its class
inline constexpr const char* KindFadingCover = "FadingCover";
inline constexpr const char* KindSlidingDoor = "SlidingDoor";
inline constexpr const char* KindCodeEntryTerminal = "CodeEntryTerminal";
inline constexpr const char* KindStripHazard = "StripHazard";
inline constexpr const char* KindProximityGate = "ProximityGate";
inline constexpr const char* KindOscillatingPlatform = "OscillatingPlatform";
inline constexpr const char* KindTalkingNpc = "TalkingNpc";
inline constexpr const char* KindShootableNpc = "ShootableNpc";
inline constexpr const char* KindSimpleNpc = "SimpleNpc";
inline constexpr const char* KindWanderingNpc = "WanderingNpc";
inline constexpr const char* KindTintedPlatform = "HiddenLedge";  // text: the name of its class
inline constexpr const char* KindShutter = "Shutter";
inline constexpr const char* KindProjectileDeflector = "ProjectileDeflector";
inline constexpr const char* KindRotatingPlatform = "RotatingPlatform";
inline constexpr const char* KindMovingHazard = "MovingHazard";
inline constexpr const char* KindSimpleSign = "SimpleSign";
inline constexpr const char* KindLargeInteractiveObject = "ArrowBlock";  // text: the name of its class
inline constexpr const char* KindDecoration = "Decoration";
inline constexpr const char* KindSingleFoeSpawner = "SingleFoeSpawner";
inline constexpr const char* KindTouchRewardObject = "DeadlyPool";  // text: the name of its class
inline constexpr const char* KindTimedInteractiveObject = "TimedInteractiveObject";
inline constexpr const char* KindSwitchLinkedObject = "SwitchLinkedObject";
inline constexpr const char* KindLinkSwitch = "LinkSwitch";
inline constexpr const char* KindScriptTrigger = "ScriptTrigger";
inline constexpr const char* KindDebrisHazard = "DebrisHazard";
inline constexpr const char* KindObjectGenerator = "ObjectGenerator";
inline constexpr const char* KindAnimatedDecoration = "AnimatedDecoration";
inline constexpr const char* KindLargeInteractiveObjectB = "BeamEmitter";  // text: the name of its class
inline constexpr const char* KindDropper = "Dropper";
inline constexpr const char* KindMessageSignB = "PowerUpItem";     // text: the name of its class
inline constexpr const char* KindPlayerWatcher = "ShieldStation";  // text: the name of its class
inline constexpr const char* KindPlatformGenerator = "PlatformGenerator";
inline constexpr const char* KindRideableVehicle = "RideableVehicle";
inline constexpr const char* KindScriptedNpc = "ScriptedNpc";

// Known to the level-object catalogue but not in its name table. The ferry platform is selected by
// KindCrumblingPlatform and then stores a kind name of its own, KindFerryPlatformStored.
inline constexpr const char* KindCrumblingPlatform = "FerryPlatform";  // text: the name of its class
inline constexpr const char* KindMessageSign = "EnergyBoost";          // text: the name of its class
inline constexpr const char* KindNpcShopB = "FlyingItemPickup";        // text: the name of its class
inline constexpr const char* KindDropEntrance = "DropEntrance";
inline constexpr const char* KindFerryPlatformStored = "FerryRaft";  // text: the name a made ferry platform keeps
// A ceiling hatch that drops falling crates (demo works rooms).
inline constexpr const char* KindCrateChute = "CrateChute";

// --- foes: the foe catalogue's name table, in its order ---
inline constexpr const char* KindSwarmHopper = "Foe159";      // text: its stored name
inline constexpr const char* KindDartingHornet = "Foe161";    // text: its stored name
inline constexpr const char* KindBigCrawler = "BigFoe158";    // text: its stored name
inline constexpr const char* KindCrawlerHive = "Foe162";      // text: its stored name
inline constexpr const char* KindCrawlerHatch = "Foe168";     // text: its stored name
inline constexpr const char* KindLeapingSplasher = "Foe172";  // text: its stored name
inline constexpr const char* KindSentry = "Foe170";           // text: its stored name
inline constexpr const char* KindSentryVent = "Foe169";       // text: its stored name
inline constexpr const char* KindHoppingGunner = "Foe163";    // text: its stored name
inline constexpr const char* KindShieldGunner = "Foe166";     // text: its stored name
inline constexpr const char* KindDropPod = "Foe165";          // text: its stored name
inline constexpr const char* KindMortarCarrier = "Foe160";    // text: its stored name
inline constexpr const char* KindRailTurret = "Foe138";       // text: its stored name
inline constexpr const char* KindMountedCannon = "Foe139";    // text: its stored name
inline constexpr const char* KindFixedTurret = "Foe119";      // text: its stored name
inline constexpr const char* KindSwivelCannon = "Foe132";     // text: its stored name
inline constexpr const char* KindPatrolRifleman = "Foe134";   // text: its stored name
inline constexpr const char* KindLevelGunner = "Foe123";      // text: its stored name
inline constexpr const char* KindHatchCarrier = "Foe114";     // text: its stored name
inline constexpr const char* KindShellLobber = "Foe133";      // text: its stored name
inline constexpr const char* KindBeamDrone = "Foe122";        // text: its stored name
inline constexpr const char* KindPopUpShooter = "PopUpShooter";
inline constexpr const char* KindShuttleHazard = "ShuttleHazard";
inline constexpr const char* KindBounceFoe = "BounceFoe";
inline constexpr const char* KindShieldWalker = "ShieldWalker";
inline constexpr const char* KindDiagonalBouncer = "Foe129";  // text: its stored name
inline constexpr const char* KindWallCrawler = "WallCrawler";
inline constexpr const char* KindBobbingTurret = "Foe105";             // text: its stored name
inline constexpr const char* KindSwayingColumn = "Foe108";             // text: its stored name
inline constexpr const char* KindBigCannon = "Foe107";                 // text: its stored name
inline constexpr const char* KindStandingHeavyGunner = "HeavyFoe136";  // text: its stored name
inline constexpr const char* KindShieldedWalker = "Foe110";            // text: its stored name
inline constexpr const char* KindSpawnerNest = "SpawnerNest";
inline constexpr const char* KindFlyerNest = "FlyerNest";
inline constexpr const char* KindHatchery = "Hatchery141";               // text: its stored name
inline constexpr const char* KindDeflectingShooter = "Foe155";           // text: its stored name
inline constexpr const char* KindBeamHoverer = "Foe148";                 // text: its stored name
inline constexpr const char* KindFlyerLauncher = "Foe147";               // text: its stored name
inline constexpr const char* KindHangingBomber = "Foe157";               // text: its stored name
inline constexpr const char* KindSegmentedBouncer = "BigFoe144";         // text: its stored name
inline constexpr const char* KindVolleyGunner = "Foe142";                // text: its stored name
inline constexpr const char* KindBeamWalker = "Foe150";                  // text: its stored name
inline constexpr const char* KindPatrollingHeavyGunner = "HeavyFoe153";  // text: its stored name
inline constexpr const char* KindPlacedBossGunner = "Foe152";            // text: its stored name

// Known to the foe catalogue but not in its name table.
inline constexpr const char* KindArmouredGunner = "Foe116";  // text: its stored name
inline constexpr const char* KindSweepHazard = "SweepHazard";
inline constexpr const char* KindWanderingDrone = "Foe113";  // text: its stored name
// Made only by its nest, never by the catalogue.
inline constexpr const char* KindFlyer = "Flyer";
// Released by the hatch carrier.
inline constexpr const char* KindCarrierMinion = "Foe115";  // text: its stored name
// Dropped from above by its creator; never read from a level file.
inline constexpr const char* KindFallingCrate = "FallingCrate";
// Let out only by its hatchery, never by the catalogue.
inline constexpr const char* KindHatchling = "Hatchling140";  // text: its stored name
// Made only by its boss, never by the catalogue.
inline constexpr const char* KindBossGunner = "Foe124";  // text: its stored name
// Launched only by the flyer launcher.
inline constexpr const char* KindLaunchedFlyer = "Foe146";  // text: its stored name
inline constexpr const char* KindLurker = "Foe145";         // text: its stored name

// --- scenery props: the named rows of the scenery catalogue (the full table of 218 rows is in
// SceneryPropTable.h); each text is its row's sheet name, "prop" and the row number ---
// The camp market's late scenery (world/LateScenery.h): the spent look that takes the worn prop's
// place, the machines that go and their light that stands still.
inline constexpr const char* KindScenerySpentProp = "prop005";
inline constexpr std::array<const char*, 4> KindSceneryMachines{"prop006", "prop007", "prop008", "prop010"};
inline constexpr const char* KindSceneryMachineLight = "prop012";
// The props the tile spawner makes (world/TileSpawner.cpp), named for the pictures of
// tools/art/scenery.py and for where the spawner puts them.
inline constexpr const char* KindScenerySmallFlame = "prop013";
inline constexpr const char* KindSceneryBrazier = "prop014";
inline constexpr const char* KindSceneryWallFlame = "prop045";   // a small flame against a cell's side
inline constexpr const char* KindSceneryPairedGlow = "prop046";  // a small glow, always two stacked
inline constexpr const char* KindSceneryEdgeBeam = "prop051";    // a glinting beam along a cell's edge
inline constexpr const char* KindSceneryDimLamp = "prop057";     // a lamp, shaded wherever a tile makes it
inline constexpr const char* KindSceneryFan = "prop061";
inline constexpr const char* KindSceneryStackedBeam = "prop062";   // two or three short beams, one above another
inline constexpr const char* KindSceneryGlintBeam = "prop063";     // a beam with a travelling glint
inline constexpr const char* KindSceneryCornerLamp = "prop064";    // a lamp at a cell's corner
inline constexpr const char* KindSceneryRunningLight = "prop067";  // a flat light running through fifteen frames
inline constexpr const char* KindSceneryBlinkingLamp = "prop068";  // two frames, one a second
inline constexpr const char* KindSceneryTallLamp = "prop072";
inline constexpr const char* KindSceneryHangingStrand = "prop113";  // scattered in front of everything
// Two rows whose texts are also decoration kinds: a band of mist, and a prop's picture placed as a
// decoration (it draws from the prop folder).
inline constexpr const char* KindSceneryMistBand = "prop151";
inline constexpr const char* KindSceneryPropAsDecor = "prop188";
inline constexpr const char* KindSceneryDefault = "prop172";  // row 172: the kind of an unknown name
inline constexpr const char* KindSceneryPausing = "prop214";  // row 214: hides for a while after each cycle

// --- decorations (the decoration catalogue's table is in DecorTable.h); each text is its sheet
// name, "decor" and the number ---
inline constexpr const char* KindDecor00 = "decor00";
inline constexpr const char* KindDecor01 = "decor01";
inline constexpr const char* KindDecor02 = "decor02";
inline constexpr const char* KindDecor03 = "decor03";
inline constexpr const char* KindDecor04 = "decor04";
inline constexpr const char* KindDecor05 = "decor05";
inline constexpr const char* KindDecor06 = "decor06";
inline constexpr const char* KindDecor08 = "decor08";
inline constexpr const char* KindDecor09 = "decor09";
inline constexpr const char* KindDecor10 = "decor10";
inline constexpr const char* KindDecor11 = "decor11";
inline constexpr const char* KindDecor12 = "decor12";
inline constexpr const char* KindDecor13 = "decor13";
inline constexpr const char* KindDecor14 = "decor14";
inline constexpr const char* KindDecor15 = "decor15";
inline constexpr const char* KindDecor16 = "decor16";
inline constexpr const char* KindDecor17 = "decor17";
inline constexpr const char* KindDecor18 = "decor18";
inline constexpr const char* KindDecor19 = "decor19";
inline constexpr const char* KindDecor20 = "decor20";
inline constexpr const char* KindDecor21 = "decor21";
inline constexpr const char* KindDecor22 = "decor22";
inline constexpr const char* KindDecor23 = "decor23";
inline constexpr const char* KindDecor24 = "decor24";
inline constexpr const char* KindDecor25 = "decor25";
inline constexpr const char* KindDecor27 = "decor27";
inline constexpr const char* KindDecor28 = "decor28";
inline constexpr const char* KindDecor29 = "decor29";
inline constexpr const char* KindDecor30 = "decor30";
inline constexpr const char* KindDecor31 = "decor31";
inline constexpr const char* KindDecor33 = "decor33";
inline constexpr const char* KindDecor34 = "decor34";
inline constexpr const char* KindDecor35 = "decor35";
inline constexpr const char* KindDecor36 = "decor36";
inline constexpr const char* KindDecorExtra = "decor_extra";  // configured, but not in the editor's list
inline constexpr const char* KindDecorDefault = "plaindeco";  // the kind an unknown decoration name gets

// --- settings objects: an object with this name sets level values instead of making an object ---
inline constexpr const char* KindLevelSettings = "LevelSettings";  // in the level-object group
inline constexpr const char* KindDecorSettings = "DecorSettings";  // in the decoration group

// --- particle emitter modes, as the emitter's mode property names them ---
inline constexpr const char* KindEmitterMode0 = "EmitterMode0";
inline constexpr const char* KindEmitterMode1 = "EmitterMode1";
inline constexpr const char* KindEmitterMode2 = "EmitterMode2";
inline constexpr const char* KindEmitterMode3 = "EmitterMode3";
inline constexpr const char* KindEmitterMode4 = "EmitterMode4";

// --- particles; each text is the particle sheet's short name ---
inline constexpr const char* KindParticleChip = "chip";
inline constexpr const char* KindParticleFleck = "fleck";          // flat tinted square: dust, chips, sparks
inline constexpr const char* KindParticleSmokePuff = "smokepuff";  // animated puff: jet exhaust, smoke trails
inline constexpr const char* KindParticleSparkle = "sparkle";      // two-frame twinkle

inline constexpr const char* KindParticleGrowingPuff = "growingpuff";  // also the registry name of its sheet
inline constexpr const char* KindParticleExplosion = "explosion";
inline constexpr const char* KindParticleEmitterPuff = "emitterpuff";
inline constexpr const char* KindParticleSwayFleck = "swayfleck";
inline constexpr const char* KindParticleWhiteFleck = "whitefleck";
inline constexpr const char* KindParticleRisingFleck = "risingfleck";

// --- made at run time by a level object, never placed ---
inline constexpr const char* KindGeneratedObject = "GeneratedObject";
inline constexpr const char* KindGeneratedPlatform = "GeneratedPlatform";

// --- level loading ---
// Scenery props whose kind contains this are taken away by every load but the encounter room's.
inline constexpr const char* KindPartRemovedOnLoad = "_onload";  // text: a part of scenery kind names

// The late story swaps the first scenery prop whose kind contains this for a KindScenerySpentProp prop.
inline constexpr const char* KindPartReplacedProp = "prop011";  // text: the sheet name of that prop
// The travelling arena carries along the scenery props whose kind contains this (the log).
inline constexpr const char* KindPartScrollingProp = "prop104";  // text: the sheet name of that prop
// --- made only by the level setup, never read from a level file ---
inline constexpr const char* KindTextTerminal = "TextTerminal";
inline constexpr const char* KindNpcSummonSpot = "NpcSummonSpot";
inline constexpr const char* KindJukebox = "Jukebox";
inline constexpr const char* KindExplosiveCharge = "ExplosiveCharge";
inline constexpr const char* KindTriggeredAnimProp = "TriggeredAnimProp";
inline constexpr const char* KindSplittingObject = "SplittingObject";
inline constexpr const char* KindBossEncounter = "BossEncounter";
inline constexpr const char* KindProjectileTurret = "ProjectileTurret";
inline constexpr const char* KindArenaBackdrop = "ArenaBackdrop";
inline constexpr const char* KindAmbientSoundObject = "SlidingMechanism";  // text: the name of its class
inline constexpr const char* KindBreakableBlock = "InvisibleFloorStrip";   // text: the name of its class
inline constexpr const char* KindTouchMarker = "PillarPlatform";           // text: the name of its class
inline constexpr const char* KindBackdropFloor = "BackdropFloor";
inline constexpr const char* KindKeyProximityTall = "ArenaGate";  // text: the name of its class
inline constexpr const char* KindTimedTableSpawner = "TimedTableSpawner";
// the staged scene's controller and its figures (made by a dialogue action)
inline constexpr const char* KindScenePieceController = "ScenePieceController";
inline constexpr const char* KindSceneWalker = "SceneWalker";
inline constexpr const char* KindSceneActor = "SceneActor";
inline constexpr const char* KindScenePropAnim = "ScenePropAnim";
inline constexpr const char* KindTimedFoeSpawner = "TimedFoeSpawner";
// --- made at run time by foes, bosses, spawners and dialogue actions, never placed ---
inline constexpr const char* KindOneShotEffect = "OneShotEffect";
inline constexpr const char* KindTemporarySprite = "TemporarySprite";
inline constexpr const char* KindTouchSpawnedObject = "TouchSpawnedObject";
inline constexpr const char* KindDroppedObject = "DroppedObject";

// --- bosses and the collapse scene, made by the level setup and by scripts ---
inline constexpr const char* KindGateBoss = "GateBoss";
inline constexpr const char* KindGateBossB = "GateBossB";
inline constexpr const char* KindCoreBoss = "Boss85";          // text: its stored name
inline constexpr const char* KindForgeWarden = "Boss87";       // text: its stored name
inline constexpr const char* KindFinalFortress = "Boss91";     // text: its stored name
inline constexpr const char* KindGatehouseCrusher = "Boss89";  // text: its stored name
inline constexpr const char* KindChainedMaw = "Boss93";        // text: its stored name
inline constexpr const char* KindDeepWarden = "Boss101";       // text: its stored name
inline constexpr const char* KindHiveMother = "Boss99";        // text: its stored name
inline constexpr const char* KindBurrowingWyrm = "Boss96";     // text: its stored name
inline constexpr const char* KindScriptedBoss = "ScriptedBoss";
inline constexpr const char* KindCollapseSequence = "CollapseSequence";

}  // namespace game::kind
