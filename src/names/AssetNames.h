// Content asset names (textures, fonts, effects, audio files), relative to the content folder and
// without their file extension. Others may append constants at the end of the block.
#pragma once

namespace game::asset {

// Content folder (relative to the working folder or the source tree)
inline constexpr const char* AssetContentRoot = "content";

// Fonts
inline constexpr const char* AssetEditorFont = "fonts/editor";
inline constexpr const char* AssetDialogueFont = "fonts/dialogue";
inline constexpr const char* AssetMainFont = "fonts/main";
inline constexpr const char* AssetSmallFont = "fonts/small";
inline constexpr const char* AssetMenuFont = "fonts/menu";
inline constexpr const char* AssetCounterFont = "fonts/counter";

// Plain textures
inline constexpr const char* AssetBlankTexture = "textures/blank";
inline constexpr const char* AssetFadeTexture = "textures/fade";
inline constexpr const char* AssetPauseButton = "textures/buttons";

// Idle animation of the two sprite sets (splash and loading overlay)
inline constexpr const char* AssetIdleSheetA = "player/idle_a";
inline constexpr const char* AssetIdleStillA = "player/still_a";
inline constexpr const char* AssetIdleSheetB = "player/idle_b";
inline constexpr const char* AssetIdleStillB = "player/still_b";

// Tilesets of the nine tile layers, in tileset order
inline constexpr const char* AssetTileset1 = "tiles/tileset1";
inline constexpr const char* AssetTileset2 = "tiles/tileset2";
inline constexpr const char* AssetTileset3 = "tiles/tileset3";
inline constexpr const char* AssetTileset4 = "tiles/tileset4";
inline constexpr const char* AssetTileset5 = "tiles/tileset5";
inline constexpr const char* AssetTileset6 = "tiles/tileset6";
inline constexpr const char* AssetTileset7 = "tiles/tileset7";
inline constexpr const char* AssetTileset8 = "tiles/tileset8";
inline constexpr const char* AssetTileset9 = "tiles/tileset9";

// Effects
inline constexpr const char* AssetCompositeEffect = "Effects/Composite";

// Audio: engine settings, banks and categories
inline constexpr const char* AssetAudioEngine = "audio/game.xgs";
inline constexpr const char* AssetSoundBank = "audio/sounds.xsb";
inline constexpr const char* AssetWaveBank = "audio/waves.xwb";
inline constexpr const char* AssetCategoryMusic = "Music";
inline constexpr const char* AssetCategoryAmbience = "Ambient";
inline constexpr const char* AssetCategorySound = "Sfx";

// On-screen pad
inline constexpr const char* AssetPadBackground = "pad/background";
inline constexpr const char* AssetPadButtonA = "pad/button_a";
inline constexpr const char* AssetPadButtonX = "pad/button_x";
inline constexpr const char* AssetPadButtonY = "pad/button_y";
inline constexpr const char* AssetPadButtonB = "pad/button_b";
inline constexpr const char* AssetPadLeftShoulder = "pad/left_shoulder";
inline constexpr const char* AssetPadStartBack = "pad/start_back";
inline constexpr const char* AssetPadDPadUp = "pad/dpad_up";
inline constexpr const char* AssetPadRightShoulder = "pad/right_shoulder";
inline constexpr const char* AssetPadLeftTrigger = "pad/left_trigger";
inline constexpr const char* AssetPadRightTrigger = "pad/right_trigger";
inline constexpr const char* AssetPadStickKnob = "pad/stick_knob";
inline constexpr const char* AssetPadStickBase = "pad/stick_base";
inline constexpr const char* AssetPadStickRing = "pad/stick_ring";

// Area-map pictures (texture registry names)
inline constexpr const char* AssetAreaMapLower = "areamap_lower";
inline constexpr const char* AssetAreaMapUpper = "areamap_upper";

// --- level, catalogues ---
// Scenery prop textures: AssetPropFolder + kind name (the decoration kind prop188 draws from here too).
inline constexpr const char* AssetPropFolder = "props/";
// Decoration textures: AssetDecorFolder + kind name.
inline constexpr const char* AssetDecorFolder = "decor/";
// The editors' preview objects.
inline constexpr const char* AssetSceneryPreview = "props/preview";
inline constexpr const char* AssetDecorPreview = "decor/preview";

// The player's sheets: the six of a sprite set (A standard, B alternative) and the four shared ones
inline constexpr const char* AssetPlayerBodyA = "player/body_a";
inline constexpr const char* AssetPlayerBodyB = "player/body_b";
inline constexpr const char* AssetPlayerRespawnA = "player/respawn_a";
inline constexpr const char* AssetPlayerRespawnB = "player/respawn_b";
inline constexpr const char* AssetPlayerTeleportA = "player/teleport_a";
inline constexpr const char* AssetPlayerTeleportB = "player/teleport_b";
inline constexpr const char* AssetPlayerHazardA = "player/hazard_a";
inline constexpr const char* AssetPlayerHazardB = "player/hazard_b";
inline constexpr const char* AssetPlayerRewardA = "player/reward_a";
inline constexpr const char* AssetPlayerRewardB = "player/reward_b";
inline constexpr const char* AssetPlayerFlame = "player/flame";
inline constexpr const char* AssetPlayerShock = "player/shock";
inline constexpr const char* AssetPlayerBeacon = "player/beacon";
inline constexpr const char* AssetPlayerExtra = "player/extra";
inline constexpr const char* AssetPlayerItemIcons = "player/item_icons";

// The weapon wheel
inline constexpr const char* AssetWeaponWheel = "player/wheel";
inline constexpr const char* AssetWeaponIcons = "player/weapon_icons";

// Doors and exits
inline constexpr const char* AssetDoorSheet = "objects/door";
inline constexpr const char* AssetExitMarker = "objects/exitmarker";

// The area-map file, inside the content folder.
inline constexpr const char* AssetAreaMapFile = "areamap.tmx";

// Name of the composite effect's texture parameter that receives the entity layer
inline constexpr const char* AssetCompositeGlowParameter = "GlowTexture";
inline constexpr const char* AssetCompositeBloomParameter = "BloomTexture";

// Timed effects, particles, pickups and debris: each is its own texture registry name.
inline constexpr const char* AssetEffectSheet = "effects/blast";    // puff and blast: 64x64 frames, a row per look
inline constexpr const char* AssetFlashSheet = "effects/flash";     // 48x48 frames
inline constexpr const char* AssetSparkSheet = "effects/spark";     // 46x53 frames
inline constexpr const char* AssetJitterSheet = "effects/jitter";   // 32x32 frames
inline constexpr const char* AssetPickupSheet = "effects/pickups";  // 18x18 cells: kind across, size class down
inline constexpr const char* AssetSmokePuffSheet = "particles/smoke_puff";
inline constexpr const char* AssetGrowingPuffSheet = "particles/growing_puff";  // 24x24 frames
inline constexpr const char* AssetExplosionSheet = "particles/explosion";
inline constexpr const char* AssetEmitterPuffSheet = "particles/emitter_puff";
inline constexpr const char* AssetSparkleSheet = "particles/sparkle";  // 7x7 frames
inline constexpr const char* AssetDriftSprite = "particles/drift";     // 5x5
inline constexpr const char* AssetSpeckSheet = "particles/speck";      // 3x3 frames
inline constexpr const char* AssetFloatSheet = "particles/float";      // 5x5 frames
// Debris sheets: AssetDebrisFolder + the group's first kind in three digits ("debris/040").
inline constexpr const char* AssetDebrisFolder = "debris/";
inline constexpr const char* AssetDebrisPlank = "debris/plank";    // the spawner's plank, 35x4
inline constexpr const char* AssetDebrisCasing = "debris/casing";  // the automatic gun's cartridge case

// --- the foes' shots: each sheet is its own texture registry name; frames run across ---
inline constexpr const char* AssetCommonShot = "foeshots/common";        // 6 frames of 14x14
inline constexpr const char* AssetRingSpark = "foeshots/ring_spark";     // 7x7, one image
inline constexpr const char* AssetFadeSpark = "foeshots/fade_spark";     // 10x10, one image
inline constexpr const char* AssetOrbShot = "foeshots/orb";              // 7 frames of 14x14
inline constexpr const char* AssetLargeOrbShot = "foeshots/orb_large";   // 6 frames of 39x39
inline constexpr const char* AssetShellShot = "foeshots/shell";          // 10x10, one image
inline constexpr const char* AssetFragmentShot = "foeshots/fragment";    // 6 frames of 14x14
inline constexpr const char* AssetLobbedShot = "foeshots/lobbed";        // 8x8, one image
inline constexpr const char* AssetDropletShot = "foeshots/droplet";      // 14x14, one frame
inline constexpr const char* AssetBoltShot = "foeshots/bolt";            // 4 frames of 22x14
inline constexpr const char* AssetSmokeShot = "foeshots/smoke_shot";     // 3 frames of 32x16
inline constexpr const char* AssetFlatBolt = "foeshots/flat_bolt";       // 2 frames of 11x7
inline constexpr const char* AssetPelletShot = "foeshots/pellet";        // 14x14, one frame
inline constexpr const char* AssetFlickerOrb = "foeshots/flicker_orb";   // 2 frames of 14x14
inline constexpr const char* AssetFanOrb = "foeshots/fan_orb";           // 2 frames of 14x14
inline constexpr const char* AssetDartShot = "foeshots/dart";            // 10x6, one image
inline constexpr const char* AssetBallShot = "foeshots/ball";            // 4 frames of 11x11
inline constexpr const char* AssetBoomerangShot = "foeshots/boomerang";  // 4 frames of 12x12
inline constexpr const char* AssetWaveShot = "foeshots/wave";            // 6 frames of 14x14
inline constexpr const char* AssetRailShot = "foeshots/rail_shot";       // 4 frames of 23x18
inline constexpr const char* AssetDripShot = "foeshots/drip";            // 6x6, one image
inline constexpr const char* AssetArcShot = "foeshots/arc";              // 3 frames of 12x12
inline constexpr const char* AssetArcShotSmall = "foeshots/arc_small";   // 6 frames of 7x7, 3 rows

// --- weapons, shots and bombs ---
// HUD and menus (texture registry names where said)
inline constexpr const char* AssetHudSheet = "hud_sheet";          // registry: 8x4 columns of the player panel
inline constexpr const char* AssetHudCountdown = "hud_countdown";  // registry: two 76x20 frames
inline constexpr const char* AssetHudKeypad = "hud_keypad";        // registry: the keypad picture
inline constexpr const char* AssetHudKeyHighlight = "hud_key";     // registry: 90x90 key highlight
inline constexpr const char* AssetHudBossBar = "hud_bar";          // registry: 700x96, three bar rows
inline constexpr const char* AssetMenuCellFrame = "menu_cell";     // registry: 26x24 item grid cell
inline constexpr const char* AssetWarpMap = "ui/warp_map";
inline constexpr const char* AssetWarpIcons = "ui/warp_icons";
inline constexpr const char* AssetCreditsOpening = "credits/opening";
inline constexpr const char* AssetCreditsBackdrop = "credits/backdrop";
inline constexpr const char* AssetCreditsStar1 = "credits/star1";
inline constexpr const char* AssetCreditsStar2 = "credits/star2";
inline constexpr const char* AssetCreditsStar3 = "credits/star3";
inline constexpr const char* AssetCreditsStar4 = "credits/star4";
// The value panel's three text files, inside the content folder.
inline constexpr const char* AssetPanelFile1 = "panel/notes.txt";
inline constexpr const char* AssetPanelFile2 = "panel/tables.txt";
inline constexpr const char* AssetPanelFile3 = "panel/songs.txt";

// Blocks, switches, zones, doors, gates and shutters of the level-object kinds (frame sizes in
// texture pixels, as the kinds cut them)
inline constexpr const char* AssetPickupBlock = "objects/pickupblock";       // 16x16 frames 0..12
inline constexpr const char* AssetShatterBlock = "objects/shatterblock";     // one 16x16 frame
inline constexpr const char* AssetShootableBreakable = "objects/breakable";  // one 15x14 frame
inline constexpr const char* AssetPhasingBlock = "objects/phasingblock";     // six 26x26 frames
inline constexpr const char* AssetBarrierHead = "objects/barrier_head";      // 24x10 frames, a row per channel
inline constexpr const char* AssetBarrierBeam = "objects/barrier_beam";      // 8x1 per channel
inline constexpr const char* AssetBarrierCap = "objects/barrier_cap";        // 12x3
inline constexpr const char* AssetLeverHandle = "objects/lever_handle";      // six 10x21 frames
inline constexpr const char* AssetLeverPanel = "objects/lever_panel";        // 9x14
inline constexpr const char* AssetLeverLights = "objects/lever_lights";      // per channel two 4x7 cells
inline constexpr const char* AssetChannelSwitch = "objects/channel_switch";  // 19x19 frames 0..12, a row per channel
inline constexpr const char* AssetLinkedSheetA = "objects/linked_a";         // frames of a quarter of the box
inline constexpr const char* AssetLinkedSheetB = "objects/linked_b";
inline constexpr const char* AssetZoneMarker = "objects/zone_marker";             // the editor's plain square
inline constexpr const char* AssetScriptTrigger = "objects/script_trigger";       // eleven 24x24 frames
inline constexpr const char* AssetTriggerOverlay = "objects/trigger_overlay";     // 14x8 cells, one per row
inline constexpr const char* AssetDeflector = "objects/deflector";                // three 12x12 frames
inline constexpr const char* AssetPillarTop = "objects/pillar_top";               // ten 32x20 frames
inline constexpr const char* AssetPillar = "objects/pillar";                      // 10x160
inline constexpr const char* AssetSlidingDoorCaps = "objects/sliding_door_caps";  // 32x32, top and bottom rows
inline constexpr const char* AssetSlidingDoorBars = "objects/sliding_door_bars";  // 20x1 per variant row
inline constexpr const char* AssetGateCap = "objects/gate_cap";                   // two 16x4 frames
inline constexpr const char* AssetGateBar = "objects/gate_bar";                   // 16x48
inline constexpr const char* AssetShutterShort = "objects/shutter_192";           // 16x80 frames 0..9
inline constexpr const char* AssetShutterMedium = "objects/shutter_256";          // 16x96 frames 0..13
inline constexpr const char* AssetShutterTall = "objects/shutter_320";            // 16x112 frames 0..13
inline constexpr const char* AssetBackdropFloor = "objects/backdrop_floor";       // four 240x49 frames
inline constexpr const char* AssetBackdropOverlay = "objects/backdrop_overlay";
inline constexpr const char* AssetBackdropBlink = "objects/backdrop_blink";  // two 8x14 frames
inline constexpr const char* AssetHitBreakBlock = "objects/hitbreakblock";   // 19x17 frames: the hit count across
// Carry, shuttle, collapsing and hidden platforms and the raft.
inline constexpr const char* AssetCarryReel = "objects/carry_reel";              // six 19x16 frames
inline constexpr const char* AssetCarryBody = "objects/carry_body";              // 128x8 strip, cut to the width
inline constexpr const char* AssetCarryTrigger = "objects/carry_trigger";        // seven 11x20 frames
inline constexpr const char* AssetShuttlePlatform = "objects/shuttle_platform";  // 16x20 tiles: 3 ends, 6 rows
inline constexpr const char* AssetFadingLedge = "objects/fading_ledge";          // two 8x5 frames
inline constexpr const char* AssetRaft = "objects/raft";                         // 35x17: 3 columns, 2 rows
inline constexpr const char* AssetRaftArrow = "objects/raft_arrow";              // 21x7: 2 columns, 4 rows
// Generators, timed hazards, vents, the arena gate, arrow blocks, beam emitters and crushers.
inline constexpr const char* AssetPlatformGenerator = "objects/platform_generator";  // 48x14: hatch row, idle row
inline constexpr const char* AssetGeneratedPlatform = "objects/generated_platform";  // two 46x7 frames
inline constexpr const char* AssetTimedHazard = "objects/timed_hazard";              // ten 16x35 frames
inline constexpr const char* AssetJetVentBase = "objects/jetvent_base";              // nine 44x32 frames
inline constexpr const char* AssetJetVentColumn = "objects/jetvent_column";          // nine 31x91 frames
inline constexpr const char* AssetArenaGateCap = "objects/arena_gate_cap";           // eight 48x20 frames
inline constexpr const char* AssetArenaGateBody = "objects/arena_gate_body";         // 44x72
inline constexpr const char* AssetArrowBlockBorder = "objects/arrowblock_border";    // 4x4 tiles across, 64x64 opaque
inline constexpr const char* AssetArrowBlockArrow = "objects/arrowblock_arrow";      // eight 16x16 frames
inline constexpr const char* AssetBeamEmitterBody = "objects/beam_emitter";          // three 16x16 frames
inline constexpr const char* AssetBeamEmitterBeam = "objects/beam_strip";            // 14x1 strips, rows 0..5
inline constexpr const char* AssetBeamEmitterGlow = "objects/beam_glow";             // 32x32
inline constexpr const char* AssetCrusherPlate = "objects/crusher_plate";            // three 16x14 segments
inline constexpr const char* AssetCrusherHead = "objects/crusher_head";              // three 16x30 segments
inline constexpr const char* AssetCrusherThickRod = "objects/crusher_rod_thick";     // 22x256
inline constexpr const char* AssetCrusherThinRod = "objects/crusher_rod_thin";       // 16x256
// Conveyors, the capsule, elevators, springs, updrafts, checkpoints and orbiting platforms.
inline constexpr const char* AssetConveyorBelt = "objects/conveyor_belt";             // three 48x16 frames
inline constexpr const char* AssetCapsuleBody = "objects/capsule_body";               // 38x37
inline constexpr const char* AssetCapsuleCover = "objects/capsule_cover";             // 32x178
inline constexpr const char* AssetCapsuleLightLeft = "objects/capsule_light_left";    // seven 9x8 frames
inline constexpr const char* AssetCapsuleLightRight = "objects/capsule_light_right";  // seven 9x8 frames
inline constexpr const char* AssetElevatorCar = "objects/elevator_car";               // five 32x41 frames
inline constexpr const char* AssetElevatorDoor = "objects/elevator_door";             // 26x17
inline constexpr const char* AssetElevatorRail = "objects/elevator_rail";             // eight 16x16 frames
inline constexpr const char* AssetSpringPad = "objects/spring_pad";                   // ten 16x39 frames
inline constexpr const char* AssetUpdraftBase = "objects/updraft_base";               // nine 43x16 frames
inline constexpr const char* AssetUpdraftColumn = "objects/updraft_column";           // twelve 43x100 frames
inline constexpr const char* AssetCheckpoint = "objects/checkpoint";                  // seven 26x6 frames
inline constexpr const char* AssetOrbitPlatform = "objects/orbit_platform";           // two 48x18 frames
inline constexpr const char* AssetOrbitChain = "objects/orbit_chain";                 // 7x7 link
inline constexpr const char* AssetOrbitHub = "objects/orbit_hub";                     // four 40x38 frames
inline constexpr const char* AssetOrbitWarning = "objects/orbit_warning";             // two 16x17 frames
// Shot sheets. Those the shots fetch by registry name on every draw are registered under these names.
inline constexpr const char* AssetChargeShot = "shots/charge_shot";            // 4 frames of 20x10
inline constexpr const char* AssetHeavyShot = "shots/heavy_shot";              // 4 frames of 48x10
inline constexpr const char* AssetRapidShot = "shots/rapid_shot";              // 4 frames of 23x18
inline constexpr const char* AssetSpreadShot = "shots/spread_shot";            // 6x10, frame 0 drawn
inline constexpr const char* AssetBeamShot = "shots/beam";                     // 1x10: drawn stretched to the beam
inline constexpr const char* AssetReturnShot = "shots/return_shot";            // 4 frames of 16x16
inline constexpr const char* AssetMissile = "shots/missile";                   // 2 frames of 27x12, pointing right
inline constexpr const char* AssetMissileSmall = "shots/missile_small";        // 2 frames of 18x9
inline constexpr const char* AssetMissileLong = "shots/missile_long";          // 4 frames of 33x15
inline constexpr const char* AssetMissileOrb = "shots/missile_orb";            // 9 frames of 47x47
inline constexpr const char* AssetLobShot = "shots/lob";                       // 8x8, one image
inline constexpr const char* AssetClusterFragment = "shots/cluster_fragment";  // 14x14 frames
inline constexpr const char* AssetBombShot = "shots/bomb_shot";                // 4 frames of 16x15
inline constexpr const char* AssetDroppedShot = "shots/dropped_shot";          // 4 frames of 14x14
// Bomb sheets: the 7x7 ones hold four frames and the trail dot at (28, 0).
inline constexpr const char* AssetPlayerBomb = "bombs/player_bomb";  // also the launcher's grenade
inline constexpr const char* AssetFlyerBomb = "bombs/flyer_bomb";
inline constexpr const char* AssetFoeBomb = "bombs/foe_bomb";               // two foes' bombs
inline constexpr const char* AssetGateBossBomb = "bombs/gate_boss_bomb";    // 2 frames of 12x12
inline constexpr const char* AssetHangingBomberBomb = "bombs/foe157_bomb";  // 6 frames of 16x16

// Weapon bodies: frames across, seven rows down (row 0 normally, 1..6 during the energy boost).
inline constexpr const char* AssetAutoGunBody = "weapons/autogun";           // 15x10, 1 frame
inline constexpr const char* AssetScatterGunBody = "weapons/scattergun";     // 15x7, 4 frames (3: reloading)
inline constexpr const char* AssetSpreadGunBody = "weapons/spreadgun";       // 16x8, 3 frames
inline constexpr const char* AssetTripleShotGunBody = "weapons/triplegun";   // 16x16, 3 frames
inline constexpr const char* AssetClusterGunBody = "weapons/clustergun";     // 14x16, 3 frames
inline constexpr const char* AssetHeavyGunBody = "weapons/heavygun";         // 15x7, 1 frame
inline constexpr const char* AssetGrenadeLauncherBody = "weapons/launcher";  // 20x11, 1 frame
inline constexpr const char* AssetBombGunBody = "weapons/bombgun";           // 16x10, 1 frame
inline constexpr const char* AssetBeamGunBody = "weapons/beamgun";           // 18x8, 5 frames
inline constexpr const char* AssetMissileGunBody = "weapons/missilegun";     // 19x10, 1 frame
inline constexpr const char* AssetChargeGunBody = "weapons/chargegun";       // 12x6, 2 frames (1: just fired)
// Muzzle flashes and the charge gun's glows.
inline constexpr const char* AssetAutoGunFlash = "weapons/autogun_flash";     // 17x14; the charge gun loads it too
inline constexpr const char* AssetScatterGunFlash = "weapons/scatter_flash";  // 21x26
inline constexpr const char* AssetSmallFlash = "weapons/small_flash";         // loaded by three guns, never drawn
inline constexpr const char* AssetMuzzleBlast = "weapons/muzzle_blast";       // 6 frames of 27x24
inline constexpr const char* AssetLauncherFlash = "weapons/launcher_flash";   // 2 frames of 15x15
inline constexpr const char* AssetMissileGunFlash = "weapons/missile_flash";  // 15x14
inline constexpr const char* AssetChargeGlow = "weapons/charge_glow";         // 13 frames of 28x28
inline constexpr const char* AssetChargeRelease = "weapons/charge_release";   // 7 frames of 37x26

// The dialogue boxes' pointer under the panel
inline constexpr const char* AssetDialogueTail = "dialogue/tail";
// The talking characters' sheets: this folder and the look's sheet number (looks 6 to 9 wear the
// sheets of looks 0 to 3)
inline constexpr const char* AssetCharacterSheetFolder = "characters/look";
// Cut-scene sprites by kind (cell sizes in pixels; drawn by tools/art/cutscene.py)
inline constexpr const char* AssetCutsceneDefault = "cutscene/blank";       // shown by a kind with no sheet
inline constexpr const char* AssetCutsceneSpark = "cutscene/spark";         // kind 0: 18 frames of 34x28
inline constexpr const char* AssetCutsceneFlash = "cutscene/flash";         // kind 1: 6 frames of 27x24
inline constexpr const char* AssetCutsceneWaker = "cutscene/waker";         // kind 2: 10 frames of 32x23
inline constexpr const char* AssetCutsceneWakerB = "cutscene/waker_b";      // kind 2, the other sprite set
inline constexpr const char* AssetCutsceneBanner = "cutscene/banner";       // kind 3: 98x179
inline constexpr const char* AssetCutsceneLantern = "cutscene/lantern";     // kind 4: 13x16
inline constexpr const char* AssetCutsceneHatch = "cutscene/hatch";         // kinds 5, 7, 10, 11: 12 frames of 106x15
inline constexpr const char* AssetCutsceneCollapse = "cutscene/collapse";   // kind 6: 28 frames of 353x53, 5 a row
inline constexpr const char* AssetCutsceneVista = "cutscene/vista";         // kind 8: 14 frames of 161x60, 7 a row
inline constexpr const char* AssetCutsceneVistaEnd = "cutscene/vista_end";  // kind 9: 162x60
// The staged scene: its two full-scene layers, the figure on the stage, the crowd, actors, walkers
inline constexpr const char* AssetSceneBack = "cutscene/scene_back";               // 320x180
inline constexpr const char* AssetSceneFront = "cutscene/scene_front";             // 320x180
inline constexpr const char* AssetSceneFigure = "cutscene/scene_figure";           // 21 cells of 22x25
inline constexpr const char* AssetSceneLampGlow = "cutscene/scene_lamp_glow";      // 26x30
inline constexpr const char* AssetSceneWideBeam = "cutscene/scene_beam_wide";      // 190x180
inline constexpr const char* AssetSceneNarrowBeam = "cutscene/scene_beam_narrow";  // 44x180
inline constexpr const char* AssetSceneCrowd = "cutscene/scene_crowd";             // 8 x 3 cells of 25x25
inline constexpr const char* AssetSceneActor = "cutscene/scene_actor";             // 5 x 4 cells of 18x22
inline constexpr const char* AssetSceneWalker = "cutscene/scene_walker";           // 8 cells of 25x27
// The flight: the craft and its glow (two 230x91 cells), streak, flames (eight 260x140), band, overlay
inline constexpr const char* AssetFlightShip = "flight/ship";
inline constexpr const char* AssetFlightStreak = "flight/streak";
inline constexpr const char* AssetFlightFlame = "flight/flame";
inline constexpr const char* AssetFlightStrip = "flight/strip";
inline constexpr const char* AssetFlightOverlay = "flight/overlay";

// --- title screen and logo ---
inline constexpr const char* AssetTitleBase = "title/base";
inline constexpr const char* AssetTitlePulse = "title/pulse";
inline constexpr const char* AssetTitleParticles = "title/particles";
inline constexpr const char* AssetTitleMid = "title/mid";
inline constexpr const char* AssetTitleNear = "title/near";
inline constexpr const char* AssetTitleForeground = "title/foreground";
inline constexpr const char* AssetTitleCraft = "title/craft";
inline constexpr const char* AssetTitleName = "title/name";
inline constexpr const char* AssetTitleGroundSprites = "title/ground_sprites";
inline constexpr const char* AssetTitleSparks = "title/sparks";
inline constexpr const char* AssetTitleFlames = "title/flames";
inline constexpr const char* AssetTitleHeroA = "title/hero_a";
inline constexpr const char* AssetTitleHeroB = "title/hero_b";
inline constexpr const char* AssetTitleIntro = "title/intro";
inline constexpr const char* AssetTitleIntroBand = "title/intro_band";
inline constexpr const char* AssetTitleIntroAnim = "title/intro_anim";
inline constexpr const char* AssetTitleLogo = "title/logo";
inline constexpr const char* AssetTitleGlyphs = "title/glyphs";  // 16x16 cells of pad buttons and keys

// Hazards, spawners, props and decorations of the level objects (texture pixels per frame; "gear/"
// is their folder, drawn by tools/art/gear/hazards_and_props.py)
inline constexpr const char* AssetEffectStreak = "effect_streak";         // registry: the level layer's streak
inline constexpr const char* AssetEffectHeavy = "effect_heavy";           // registry: its heavy sprite
inline constexpr const char* AssetExplosiveCharge = "gear/charge";        // 9 frames of 94x79
inline constexpr const char* AssetShakenProp = "gear/shaken_prop";        // 48x23 base, frames of 46x23
inline constexpr const char* AssetShieldStation = "gear/shield_station";  // 7 frames of 66x47
inline constexpr const char* AssetShieldLight = "gear/shield_light";
inline constexpr const char* AssetMine = "gear/mine";                             // 4 frames of 16x18
inline constexpr const char* AssetStripEmitter = "gear/strip_emitter";            // drawn whole
inline constexpr const char* AssetStripBeam = "gear/strip_beam";                  // 12 cells of 48x114
inline constexpr const char* AssetChainHub = "gear/chain_hub";                    // 4 cells of 14x14
inline constexpr const char* AssetChainLink = "gear/chain_link";                  // 2 cells of 7x7
inline constexpr const char* AssetChainEnd = "gear/chain_end";                    // 2 cells of 15x15
inline constexpr const char* AssetJetEmitter = "gear/jet_emitter";                // 2 cells of 26x9
inline constexpr const char* AssetJet = "gear/jet";                               // a strip 10 wide
inline constexpr const char* AssetColumn = "gear/column";                         // 41x112
inline constexpr const char* AssetSpawnerMarker = "gear/spawner_marker";          // 16x16
inline constexpr const char* AssetFloorHatch = "gear/floor_hatch";                // 26x21
inline constexpr const char* AssetTransformation = "gear/transformation";         // 96x144 row, 96x32 row
inline constexpr const char* AssetWaveHatch = "gear/wave_hatch";                  // 5 cells of 32x32
inline constexpr const char* AssetWaveHatchOpen = "gear/wave_hatch_open";         // 10 cells of 32x32
inline constexpr const char* AssetEncounterBackdrop = "gear/encounter_backdrop";  // drawn whole
inline constexpr const char* AssetEncounterWall = "gear/encounter_wall";          // drawn whole
inline constexpr const char* AssetEncounterTorch = "gear/encounter_torch";        // 2 cells of 8x14
inline constexpr const char* AssetTurret = "gear/turret";                         // 4x2 cells of 32x32
inline constexpr const char* AssetBandCap = "gear/band_cap";                      // 18x10 cap in a 40x720 strip
inline constexpr const char* AssetBandBeam = "gear/band_beam";                    // 6 frames of 16x1
inline constexpr const char* AssetGeneratorPad = "gear/generator_pad";            // 22x10
inline constexpr const char* AssetDrone = "gear/drone";                           // 5 frames of 30x30
inline constexpr const char* AssetDroneBeam = "gear/drone_beam";                  // drawn whole
inline constexpr const char* AssetDropper = "gear/dropper";                       // 14 frames of 12x14
inline constexpr const char* AssetDroppedPlatform = "gear/dropped_platform";      // 32x24
inline constexpr const char* AssetSplitter = "gear/splitter";                     // 32x16 at 0 and at 48
inline constexpr const char* AssetSplitterFlame = "gear/splitter_flame";          // 3 frames of 15x9
inline constexpr const char* AssetTemporarySprite = "gear/temp_sprite";           // 5x2 images of 264x121
inline constexpr const char* AssetOneShotEffect = "gear/oneshot";                 // 20 frames of 39x39
inline constexpr const char* AssetLoopingProp = "gear/looping_prop";              // 8 frames of 11x13
inline constexpr const char* AssetDecoration = "gear/decoration";                 // 10 frames of 16x16
inline constexpr const char* AssetSpout = "gear/spout";                           // 8 frames of 16x16, 2 rows
inline constexpr const char* AssetSpoutStream = "gear/spout_stream";              // 15 frames of 16x48, 2 rows
inline constexpr const char* AssetSlidingColumn = "gear/sliding_column";          // 4 frames of 16x64
inline constexpr const char* AssetSlidingSlab = "gear/sliding_slab";              // 32x30
inline constexpr const char* AssetArenaFar = "gear/arena_far";
inline constexpr const char* AssetArenaNear = "gear/arena_near";
inline constexpr const char* AssetArenaNearDetail = "gear/arena_near_detail";
inline constexpr const char* AssetArenaBottom = "gear/arena_bottom";
inline constexpr const char* AssetArenaMid = "gear/arena_mid";
inline constexpr const char* AssetArenaHaze = "gear/arena_haze";
inline constexpr const char* AssetArenaGlow = "gear/arena_glow";  // the near layer's lamps in the glow layer
// The rideable vehicle, drawn by tools/art/gear/vehicle.py: 15 x 12 frames of 108x57 (a row per state,
// rows 6 to 11 the same in the hurt colours); the second sheet is the other sprite set's.
inline constexpr const char* AssetVehicle = "gear/vehicle";
inline constexpr const char* AssetVehicleAlt = "gear/vehicle_alt";

// Item pickups, boosts and notes
inline constexpr const char* AssetItemDevice = "objects/item_device";    // 7 frames of 16x16 (item 11)
inline constexpr const char* AssetEnergyBoost = "objects/energy_boost";  // 10 frames of 48x48
inline constexpr const char* AssetEnergyBoostGlow = "objects/energy_boost_glow";
inline constexpr const char* AssetPowerUpItem = "objects/powerup";  // 7 frames of 16x16
inline constexpr const char* AssetPowerUpGlow = "objects/powerup_glow";
inline constexpr const char* AssetNote = "objects/note";  // 6 frames of 16x16

// --- the hive's foes: the hovering gunners, their nest and the shuttle (pixels; frames run across) ---
// The level's gunner fetches its sheets from the texture registry by these names at each draw.
inline constexpr const char* AssetLevelGunnerSheet = "foes/foe123";  // 4 x 4 frames of 40x40, white copy 200 lower
inline constexpr const char* AssetLevelGunnerMuzzle = "foes/foe123_muzzle";      // 6 frames of 57x37
inline constexpr const char* AssetLevelGunnerThruster = "foes/foe123_thruster";  // 6 frames of 14x6
inline constexpr const char* AssetBossGunnerSheet = "foes/foe124";               // as the level's gunner's
inline constexpr const char* AssetBossGunnerMuzzle = "foes/foe124_muzzle";
inline constexpr const char* AssetBossGunnerThruster = "foes/foe124_thruster";
// --- the armour yard's foes (pixels; frames run across, rows down) ---
inline constexpr const char* AssetStandingHeavyGunnerSheet =
    "foes/heavy_gunner";  // 6 x 3 rows of 92x53, white copy 159 lower
inline constexpr const char* AssetPatrollingHeavyGunnerSheet = "foes/heavy_gunner_twin";  // as the heavy gunner's
inline constexpr const char* AssetHatcherySheet = "foes/hatchery";                        // 4 frames of 29x31
inline constexpr const char* AssetHatchlingSheet = "foes/hatchling";                      // 3 frames of 13x12
inline constexpr const char* AssetVolleyGunnerSheet = "foes/volley_gunner";               // 2 x 3 rows of 48x50
inline constexpr const char* AssetVolleyGunnerMuzzle = "foes/volley_gunner_muzzle";       // 4 frames of 16x16

// --- the swarm foes, the releasing gunners, their carriers and the sentry (fetched by name at each draw) ---
inline constexpr const char* AssetSwarmHopperSheet = "foes/foe159";    // hopper: 4 x 3 frames of 9x9
inline constexpr const char* AssetDartingHornetSheet = "foes/foe161";  // hornet: 4 x 2 frames of 32x32
inline constexpr const char* AssetHoppingGunnerSheet =
    "foes/foe163";  // hopping gunner: 4 x 10 frames of 32x32, white copy 320 lower
inline constexpr const char* AssetShieldGunnerSheet =
    "foes/foe166";  // shield gunner: 6 x 4 frames of 32x32, white copy 128 lower
inline constexpr const char* AssetDropPodSheet = "foes/foe165";  // drop pod: 12 x 2 frames of 38x34
inline constexpr const char* AssetMortarCarrierSheet =
    "foes/foe160";                                              // mortar carrier: 16 frames of 64x42, white copy below
inline constexpr const char* AssetSentrySheet = "foes/foe170";  // sentry: 15 x 3 frames of 48x32, white copy 96 lower
inline constexpr const char* AssetSpawnerNestInner = "foes/spawner_nest";        // 42x64, shown from the top
inline constexpr const char* AssetSpawnerNestLid = "foes/spawner_nest_lid";      // 48x24
inline constexpr const char* AssetSpawnerNestStand = "foes/spawner_nest_stand";  // 48x24
inline constexpr const char* AssetShuttleSheet = "foes/shuttle";                 // 4 frames of 23x14
inline constexpr const char* AssetShuttleRotor = "foes/shuttle_rotor";           // 12 frames of 17x5

// --- the first foes' sheets (frame sizes in pixels; frames run across, rows down) ---
inline constexpr const char* AssetFlyerSheet = "foes/flyer";                  // 5 frames of 32x32
inline constexpr const char* AssetFlyerRotor = "foes/flyer_rotor";            // 8 frames of 13x5
inline constexpr const char* AssetFlyerNest = "foes/flyer_nest";              // 9x18 end part
inline constexpr const char* AssetBobbingTurretSheet = "foes/foe105";         // 6 x 4 frames of 33x27
inline constexpr const char* AssetBobbingTurretUnder = "foes/foe105_under";   // 3 frames of 13x13
inline constexpr const char* AssetBigCannonSheet = "foes/foe107";             // 7 x 2 frames of 69x52
inline constexpr const char* AssetSwayingColumnSheet = "foes/foe108";         // 3 frames of 19x15
inline constexpr const char* AssetSwayingColumnCore = "foes/foe108_core";     // 3 frames of 20x16
inline constexpr const char* AssetShieldedWalkerSheet = "foes/foe110";        // 10 x 4 frames of 48x32
inline constexpr const char* AssetWanderingDroneSheet = "foes/foe113";        // 4 x 2 frames of 20x27
inline constexpr const char* AssetWanderingDroneStrut = "foes/foe113_strut";  // 6x2
inline constexpr const char* AssetWanderingDroneSide = "foes/foe113_side";    // 8 frames of 16x20
// the hatch carrier, its minion, the armoured gunner, the crate, the turret and the beam drone
inline constexpr const char* AssetHatchCarrierSheet =
    "foes/foe114";  // 11 x 4 rows of 47x39 (right, left, white copies)
inline constexpr const char* AssetHatchCarrierThruster = "foes/foe114_thruster";  // 8 frames of 23x9
inline constexpr const char* AssetCarrierMinionSheet = "foes/foe115";             // 2 frames of 8x10
inline constexpr const char* AssetArmouredGunnerSheet =
    "foes/foe116";  // 15 x 12 rows of 50x38 (six states, white copies)
inline constexpr const char* AssetArmouredGunnerMuzzle = "foes/foe116_muzzle";  // 8 frames of 76x85
inline constexpr const char* AssetFallingCrate = "foes/crate";                  // 20 frames of 16x16
inline constexpr const char* AssetFixedTurretSheet =
    "foes/foe119";                                                 // 3 x 4 rows of 36x26 (lobbing, flat, white copies)
inline constexpr const char* AssetBeamDroneSheet = "foes/foe122";  // 3 x 2 rows of 22x15
inline constexpr const char* AssetBeamDroneRotor = "foes/foe122_rotor";        // 10 x 2 rows of 24x5
inline constexpr const char* AssetBeamDroneBeam = "foes/foe122_beam";          // 9x145, the beam along the top rows
inline constexpr const char* AssetCrateChute = "foes/crate_chute";             // 2 frames of 16x8 (shut, open)
inline constexpr const char* AssetSweepHead = "foes/sweep_head";               // 5 frames of 46x48
inline constexpr const char* AssetSweepRail = "foes/sweep_rail";               // 9x6 link
inline constexpr const char* AssetSweepMount = "foes/sweep_mount";             // 18x19 carriage
inline constexpr const char* AssetSweepRailEnd = "foes/sweep_rail_end";        // 14x12 cap
inline constexpr const char* AssetSweepStem = "foes/sweep_stem";               // 6x1, stretched down
inline constexpr const char* AssetShieldWalkerSheet = "foes/shield_walker";    // 3 frames of 29x33
inline constexpr const char* AssetPopUpShooterSheet = "foes/popup_shooter";    // 6 x 2 rows of 64x48 (white row)
inline constexpr const char* AssetPopUpShooterGlow = "foes/popup_glow";        // 60x46, muzzle end at the left
inline constexpr const char* AssetWallCrawlerSheet = "foes/wall_crawler";      // 4 frames of 25x25
inline constexpr const char* AssetDiagonalBouncerSheet = "foes/foe129";        // 4 frames of 20x20
inline constexpr const char* AssetDroppingBlockSheet = "foes/dropping_block";  // 9 frames of 54x38
// the gun gallery's foes: the swivel cannon, the shell lobber, the rifleman and the two turrets
inline constexpr const char* AssetSwivelCannonSheet =
    "foes/foe132";  // 5 x 2 rows of 61x21 (quiet, firing); mount at (8, 12, 20, 9)
inline constexpr const char* AssetShellLobberSheet = "foes/foe133";  // 7 frames of 24x24 (closed, opening, open)
inline constexpr const char* AssetPatrolRiflemanSheet =
    "foes/foe134";  // 23 x 5 rows of 32x32 (one per state), white copy 192 lower
inline constexpr const char* AssetPatrolRiflemanMuzzle = "foes/foe134_muzzle";  // 5 frames of 69x20
inline constexpr const char* AssetRailTurretSheet =
    "foes/foe138";  // 11 x 4 rows of 24x18 (spread, sweep, opening, closing), white copy 72 lower
inline constexpr const char* AssetMountedCannonSheet =
    "foes/foe139";  // 4 x 3 rows of 40x40 (waiting, firing, cooling), white copy 120 lower
// The flyer launcher and its flyer, the segmented foe, the beam casters, the deflector, the bomber.
inline constexpr const char* AssetLurkerSheet = "foes/foe145";               // 2 frames of 23x14
inline constexpr const char* AssetLaunchedFlyerSheet = "foes/foe146";        // 1 x 2 rows of 36x32 (left, right)
inline constexpr const char* AssetLaunchedFlyerRotor = "foes/foe146_rotor";  // 5 frames of 32x16
inline constexpr const char* AssetLaunchedFlyerUnder = "foes/foe146_under";  // one 32x32 frame
inline constexpr const char* AssetSegmentedBouncerSheet = "foes/bigfoe144";  // 7 x 3 rows of 32x32 (body, head, tail)
inline constexpr const char* AssetBeamHovererSheet = "foes/foe148";          // 7 x 4 rows of 25x28 (a row per state)
inline constexpr const char* AssetBeamHovererGlow = "foes/foe148_glow";      // 25x25 root flicker
inline constexpr const char* AssetBeamHovererBeam = "foes/foe148_beam";      // 13x1 strip
inline constexpr const char* AssetBeamHovererBeamLight = "foes/foe148_beam_light";  // 8x1 strip of light
inline constexpr const char* AssetBeamHovererGlowLight = "foes/foe148_glow_light";  // 16x1 strip of light
inline constexpr const char* AssetBeamWalkerSheet = "foes/foe150";          // 2 x 3 rows of 48x32 (a row per state)
inline constexpr const char* AssetBeamWalkerTurret = "foes/foe150_turret";  // 3 x 2 rows of 17x17
inline constexpr const char* AssetBeamWalkerBeam = "foes/foe150_beam";      // 12x1 strip
inline constexpr const char* AssetBeamWalkerLight = "foes/foe150_light";    // 42x66 soft light
inline constexpr const char* AssetDeflectingShooterSheet = "foes/foe155";   // 4 x 3 rows of 41x46 (a row per state)
inline constexpr const char* AssetDeflectingShooterFlash = "foes/foe155_flash";  // 5 frames of 22x20
inline constexpr const char* AssetHangingBomberSheet = "foes/foe157";            // 5 frames of 32x32
inline constexpr const char* AssetHangingBomberRope = "foes/foe157_rope";        // 36x1024 thread, drawn from the top
// The big crawler fetches its two sheets from the texture registry by these names at each draw.
inline constexpr const char* AssetBigCrawlerSheet =
    "foes/big_crawler";  // 15 x 3 rows of 48x48 (attack, break-up, crawl)
inline constexpr const char* AssetBigCrawlerDropSheet = "foes/big_crawler_drop";  // 6 x 2 rows of 58x71 (fall, landing)
inline constexpr const char* AssetCrawlerHive = "foes/crawler_hive";              // one 32x38 picture
inline constexpr const char* AssetCrawlerRising = "foes/crawler_rising";  // 48x32, a crawler coming up out of a hatch
inline constexpr const char* AssetHatchLeft = "foes/hatch_left";          // 4 frames of 16x4
inline constexpr const char* AssetHatchMiddle = "foes/hatch_middle";      // 4 frames of 16x4
inline constexpr const char* AssetHatchRight = "foes/hatch_right";        // 4 frames of 16x4
inline constexpr const char* AssetSplasherSheet = "foes/splasher";        // 7 frames of 62x38

// --- characters, text items, givers and terminals (frame sizes in pixels) ---
inline constexpr const char* AssetTextItem = "objects/textitem";                    // 8 frames of 16x16
inline constexpr const char* AssetSimpleNpcMarker = "characters/talk_spot";         // one 64x64 cell, editor only
inline constexpr const char* AssetShootableNpcBody = "characters/hover_body";       // 4 x 2 frames of 40x40
inline constexpr const char* AssetShootableNpcStrip = "characters/hover_strip";     // 6 frames of 14x6
inline constexpr const char* AssetWanderingNpcBody = "characters/drifter_body";     // 2 x 2 frames of 18x20
inline constexpr const char* AssetWanderingNpcPanel = "characters/drifter_panel";   // one 32x32 panel
inline constexpr const char* AssetScriptedNpcBody = "characters/visitor";           // one 54x54 cell
inline constexpr const char* AssetScriptedNpcGlow = "characters/visitor_glow";      // one 54x54 cell
inline constexpr const char* AssetScriptedNpcAppear = "characters/visitor_appear";  // 6 frames of 54x54
inline constexpr const char* AssetScriptedNpcAppearGlow = "characters/visitor_appear_glow";  // 6 frames of 54x54
inline constexpr const char* AssetItemDispenser = "objects/dispenser";           // 6 frames of 22x30, rows 0/30/60
inline constexpr const char* AssetOpenableChest = "objects/chest";               // 11 frames of 16x22
inline constexpr const char* AssetDeadlyPool = "objects/pool_preview";           // the editor's swatch
inline constexpr const char* AssetLargeMoney = "effects/money_large";            // 7 frames of 24x24
inline constexpr const char* AssetCodeTerminal = "objects/terminal";             // drawn whole
inline constexpr const char* AssetTextTerminal = "objects/zone_marker";          // loaded, never drawn
inline constexpr const char* AssetWarpStationBody = "objects/warpstation";       // 2 frames of 48x55
inline constexpr const char* AssetWarpStationOverlay1 = "objects/warpoverlay1";  // drawn whole
inline constexpr const char* AssetWarpStationOverlay2 = "objects/warpoverlay2";  // drawn whole
inline constexpr const char* AssetWarpStationLights = "objects/warplights";      // 2 frames of 18x18

// --- the final boss ---
inline constexpr const char* AssetFinalFortressBody = "bosses/final_body";  // 4 x 2 frames of 128x96, flash row below
inline constexpr const char* AssetFinalFortressPod = "bosses/final_pod";    // 10 frames of 86x64: launcher and gun
inline constexpr const char* AssetFinalFortressPodBeam = "bosses/final_pod_beam";  // 9 frames of 86x64, frame 0 idle
inline constexpr const char* AssetFinalFortressBeamGlow =
    "bosses/final_pod_glow";                                                     // 9 frames of 86x64 over the beam pod
inline constexpr const char* AssetFinalFortressFlame = "bosses/final_flame";     // 55x39
inline constexpr const char* AssetFinalFortressBeam = "bosses/final_beam";       // 14x6: one texel row a step
inline constexpr const char* AssetFinalFortressTopHit = "bosses/final_top_hit";  // 10 frames of 38x15
// --- the warden of the rotating platforms ---
inline constexpr const char* AssetDeepWardenBody = "bosses/deep_body";    // 7 x 6 frames of 32x32, flash rows below
inline constexpr const char* AssetDeepWardenRing = "bosses/deep_ring";    // 6 frames of 80x80, flash row below
inline constexpr const char* AssetDeepWardenSlam = "bosses/deep_slam";    // 8 frames of 54x33, flash row below
inline constexpr const char* AssetDeepWardenWarp = "bosses/deep_warp";    // 13 frames of 48x48
inline constexpr const char* AssetDeepWardenArm = "bosses/deep_arm";      // 7 frames of 32x32, flash row below
inline constexpr const char* AssetDeepWardenFlash = "bosses/deep_flash";  // 8 frames of 21x28
// The gate boss (its earlier appearance draws the same sheet).
inline constexpr const char* AssetGateBossSheet = "bosses/gate_boss";  // 64x48 frames, nine rows, flash copy below
inline constexpr const char* AssetGateBossFlash = "bosses/gate_boss_flash";  // 4 frames of 36x19
inline constexpr const char* AssetGateBossBeam = "bosses/gate_boss_beam";    // 16x10, stretched along the aim

// The collapse scene's pictures, and the thruster flame some bosses share.
inline constexpr const char* AssetCollapseMachine = "bosses/collapse_machine";         // 4 frames of 128x96
inline constexpr const char* AssetCollapseMachineRun = "bosses/collapse_machine_run";  // 3 rows of 7 frames of 128x96
inline constexpr const char* AssetCollapseSlab = "bosses/collapse_slab";               // 7 frames of 88x76
inline constexpr const char* AssetCollapseFloor = "bosses/collapse_floor";             // 96x16, drawn whole
inline constexpr const char* AssetBossFlame = "bosses/flame";                          // 55x39

// The flying warden of the forge arena.
inline constexpr const char* AssetWardenSheet =
    "bosses/warden";  // 68-wide frames, stage rows of 82, flash copy 574 lower
inline constexpr const char* AssetWardenBeacon = "bosses/warden_beacon";    // drawn whole
inline constexpr const char* AssetWardenArc = "bosses/warden_arc";          // 12 frames of 48x120
inline constexpr const char* AssetWardenExhaust = "bosses/warden_exhaust";  // 8 frames of 18x13

// The rider of the travelling arena: its parts, each drawn at scale 4.
inline constexpr const char* AssetRiderBody = "bosses/rider_body";      // 54x28, flash copy below
inline constexpr const char* AssetRiderCannon = "bosses/rider_cannon";  // 13 frames of 37x14, 2 rows
inline constexpr const char* AssetRiderGun = "bosses/rider_gun";        // 4 frames of 40x18
inline constexpr const char* AssetRiderIdle = "bosses/rider_idle";      // 12 frames of 39x38, 4 rows, flash copy below
inline constexpr const char* AssetRiderPod = "bosses/rider_pod";        // 17x23
inline constexpr const char* AssetRiderHousing = "bosses/rider_housing";           // 24x26
inline constexpr const char* AssetRiderGunFlash = "bosses/rider_gun_flash";        // drawn whole
inline constexpr const char* AssetRiderCannonFlash = "bosses/rider_cannon_flash";  // drawn whole
inline constexpr const char* AssetRiderLaunchFlash = "bosses/rider_launch_flash";  // 33x13
inline constexpr const char* AssetRiderBeam = "bosses/rider_beam";                 // 9 frames of 295x80, downward
inline constexpr const char* AssetRiderBeamGlow = "bosses/rider_beam_glow";        // 1x48: the laser light column

// The maw of the conveyor hall.
inline constexpr const char* AssetMawBody = "bosses/maw_body";        // 7 frames of 80x83, flash copy 83 lower
inline constexpr const char* AssetMawLink = "bosses/maw_link";        // 6x30, one chain link
inline constexpr const char* AssetMawBeam = "bosses/maw_beam";        // 16x10, stretched along the aim
inline constexpr const char* AssetMawSection = "bosses/maw_section";  // 32x48, the wall section beside it

// The crusher of the gatehouse.
inline constexpr const char* AssetCrusherBody =
    "bosses/crusher_body";  // 21 frames of 81x46, a row per action, flash copy 276 lower
inline constexpr const char* AssetCrusherEye = "bosses/crusher_eye";        // 6 frames of 17x23, its glowing eye
inline constexpr const char* AssetCrusherFlare = "bosses/crusher_flare";    // 3 frames of 33x91, the tall muzzle light
inline constexpr const char* AssetCrusherMuzzle = "bosses/crusher_muzzle";  // 8 frames of 76x85
inline constexpr const char* AssetWyrmHead =
    "bosses/wyrm_head";  // 50x52 frames, 18 across; rows 0..4, flash copy in 5..9
inline constexpr const char* AssetWyrmSegment = "bosses/wyrm_segment";  // one body segment, drawn whole
// The hive mother of the shaft: frames of 108x57 in eight rows, the flash copy of every row below.
inline constexpr const char* AssetHiveSheet = "bosses/hive_mother";

}  // namespace game::asset
