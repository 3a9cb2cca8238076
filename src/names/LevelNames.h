// Level names. A stored level name keeps the file suffix, so a name compared for equality with
// Level.Name carries it. Others may append constants at the end of the block.
#pragma once

namespace game::levelname {

inline constexpr const char* LevelFileSuffix = ".tmx";
// The level behind the splash and title screens
inline constexpr const char* LevelNameTitle = "title.tmx";
// The level a new game starts in
inline constexpr const char* LevelNameStart = "start.tmx";
inline constexpr const char* LevelNameFinale = "finale.tmx";
inline constexpr const char* LevelNameCredits = "credits.tmx";
// The developer features' fixed editor level and start level
inline constexpr const char* LevelNameEditor = "editor";
inline constexpr const char* LevelNameDevStart = "developer.tmx";

// --- level files ---
// Folder of the level files inside the content folder.
inline constexpr const char* LevelFolderPrefix = "maps/";
// A level whose name contains this text turns the full table of special tile ids into objects.
inline constexpr const char* LevelNamePartTileSpawns = "grotto";

// --- the rooms the story sends the player to (the map marks them: progress/StorySteps.inc) ---
// The names are the rooms' roles in the story: a ProgressNRoom (ProgressSevenRoom too) is a room the map
// marks at story N, ProgressCapRoom the capsule's pad, which it marks from the pad's repair to the
// landing, a WarpRoomN the room that holds the Nth warp station, an AreaNX the Xth room of music area N
// (below). The file names say what the demo's room is.
inline constexpr const char* LevelNameTerminalRoom = "terminal.tmx";
inline constexpr const char* LevelNameHermitRoom = "hermit_room.tmx";
inline constexpr const char* LevelNameDetourRoom = "detour.tmx";
// Wick's watchtower: the smoke sends the player to him for his gift.
inline constexpr const char* LevelNameProgress4Room = "watchtower.tmx";
inline constexpr const char* LevelNameProgressSevenRoom = "workshop.tmx";
inline constexpr const char* LevelNameProgressCapRoom = "launch_pad.tmx";
inline constexpr const char* LevelNameWatchtower = "watchtower.tmx";
inline constexpr const char* LevelNameWaveRoom = "swarm_hall.tmx";
inline constexpr const char* LevelNameGateRoom = "gatehouse.tmx";
inline constexpr const char* LevelNameProgress24Room = "upper_ruins.tmx";
inline constexpr const char* LevelNameForgeWardenRoom = "forge_boss.tmx";
inline constexpr const char* LevelNameWarpRoom3 = "warp_3.tmx";
// The sentinel's gate, which the map marks from the first gate's opening on.
inline constexpr const char* LevelNameGateBossBRoom = "sentinel_gate.tmx";
inline constexpr const char* LevelNameAscentRoom = "ascent.tmx";
inline constexpr const char* LevelNameDescentRoom = "descent.tmx";
inline constexpr const char* LevelNameGateBossRoom = "gate_boss.tmx";
inline constexpr const char* LevelNameProgress49Room = "reactor.tmx";
inline constexpr const char* LevelNameChainedMawRoom = "beam_boss.tmx";
inline constexpr const char* LevelNameWarpRoom5 = "warp_5.tmx";
inline constexpr const char* LevelNameWarpRoom1 = "warp_1.tmx";
inline constexpr const char* LevelNameDeepWardenRoom = "deep_boss.tmx";
inline constexpr const char* LevelNameProgress64Room = "archive.tmx";
inline constexpr const char* LevelNameCoreBossRoom = "core_boss.tmx";
// The eighth warp station stands in the camp's market.
inline constexpr const char* LevelNameWarpRoom8 = "camp_market.tmx";

// --- the player ---
// The level whose capture carries the captured player off to the left.
inline constexpr const char* LevelNameCaptureSlide = "capture.tmx";

// --- level loading ---
// Story variants: a requested name containing the first text is swapped for another level.
inline constexpr const char* LevelNamePartSwapAtFive = "crossing";
inline constexpr const char* LevelNameSwapAtFiveTarget = "crossing_night.tmx";
inline constexpr const char* LevelNameMidVariant = "harbour_mid";
inline constexpr const char* LevelNameLateVariant = "harbour_late";
inline constexpr const char* LevelNameCollapseSite = "pillar_hall";
inline constexpr const char* LevelNameCollapse = "pillar_fall.tmx";
inline constexpr const char* LevelNameEncounterRoom = "encounter.tmx";
// A level whose name contains this keeps the current screen effect, switched off.
inline constexpr const char* LevelNamePartNoEffect = "clear_air";
inline constexpr const char* LevelNameEffectRoomA = "fog_hall.tmx";
inline constexpr const char* LevelNameEffectRoomB = "fog_deep.tmx";

// --- drop entrances ---
// The two drop levels: a drop entrance leads to the second, unless its room leads it to the first (the
// first drop level itself); arriving by entry 666 the player sinks in from above in a room with that
// rule, else he rises from below.
inline constexpr const char* LevelNameDropFirst = "sinkhole_deep.tmx";
inline constexpr const char* LevelNameDropSecond = "cellar.tmx";

// --- music areas (the demo rooms belong to the first areas) ---
inline constexpr const char* LevelNameArea1A = "ember_grotto.tmx";
inline constexpr const char* LevelNameArea1B = "mossy_steps.tmx";
inline constexpr const char* LevelNameHermitHollow = "hermit_hollow.tmx";
inline constexpr const char* LevelNameLanternRoom = "lantern_room.tmx";
inline constexpr const char* LevelNameArea2A = "spike_gully.tmx";
inline constexpr const char* LevelNameArea2B = "ember_pool.tmx";
inline constexpr const char* LevelNameWarpRoom2 = "warp_2.tmx";
inline constexpr const char* LevelNameArea2C = "dry_canal.tmx";
inline constexpr const char* LevelNameArea2D = "canal_lock.tmx";
// The canal's way to the gatehouse: reaching it brings the story up to the gatehouse's.
inline constexpr const char* LevelNameCanalGate = "canal_gate.tmx";
inline constexpr const char* LevelNameArea2E = "canal_end.tmx";
inline constexpr const char* LevelNameArea3A = "lower_caverns.tmx";
inline constexpr const char* LevelNameArea4A = "old_tower.tmx";
inline constexpr const char* LevelNameArea4B = "tower_stair.tmx";
inline constexpr const char* LevelNameWarpRoom4 = "warp_4.tmx";
inline constexpr const char* LevelNameArea4C = "tower_roof.tmx";
inline constexpr const char* LevelNameArea5A = "vault_hall.tmx";
inline constexpr const char* LevelNameArea6A = "flooded_vault.tmx";
inline constexpr const char* LevelNameArea6B = "vault_cistern.tmx";
inline constexpr const char* LevelNameArea7A = "ash_field.tmx";
// The sixth warp station stands in the old tower.
inline constexpr const char* LevelNameWarpRoom6 = "old_tower.tmx";
inline constexpr const char* LevelNameArea8A = "glass_works.tmx";
inline constexpr const char* LevelNameArea8B = "glass_kiln.tmx";
inline constexpr const char* LevelNameKilnOffice = "kiln_office.tmx";
inline constexpr const char* LevelNameArea9A = "sky_dock.tmx";
inline constexpr const char* LevelNameArea9B = "sky_mast.tmx";
inline constexpr const char* LevelNameArea9C = "sky_hold.tmx";
inline constexpr const char* LevelNameArea10A = "citadel.tmx";
inline constexpr const char* LevelNameSplitterRoom = "citadel_split.tmx";
inline constexpr const char* LevelNameWarpRoom7 = "warp_7.tmx";
inline constexpr const char* LevelNameSplitterRoomB = "citadel_split_b.tmx";

// --- composite ---
// Levels whose name contains either text show the plain level image, without the entity layer.
inline constexpr const char* LevelNamePartPlainA = "title";
inline constexpr const char* LevelNamePartPlainB = "credits";

// --- per-level setup ---
inline constexpr const char* LevelNameFlightRoom = "launch_bay.tmx";
// Its character leaves once the gatehouse switch is found.
inline constexpr const char* LevelNameCanalHouse = "canal_house.tmx";
inline constexpr const char* LevelNameDetourTarget = "detour_far.tmx";
inline constexpr const char* LevelNameLivesRoom = "shrine.tmx";
inline constexpr const char* LevelNameFlagCheckRoom = "hermit_cave.tmx";
inline constexpr const char* LevelNameFlagSetRoom = "hermit_path.tmx";
inline constexpr const char* LevelNameWarpUnlockRoom = "warp_0.tmx";
inline constexpr const char* LevelNameTurretRoom = "turret_yard.tmx";
inline constexpr const char* LevelNameTowerOffice = "tower_office.tmx";
inline constexpr const char* LevelNameVaultOffice = "vault_office.tmx";
// The demo's machine room: its arena floor gets the gate boss arena's two gates, lowered.
inline constexpr const char* LevelNameMachineRoom = "machine_room.tmx";
// The hall of the lifts up to the core guardian, off the machine room.
inline constexpr const char* LevelNameLiftHall = "lift_hall.tmx";

// --- boss and gated rooms ---
// The second names of the boss rooms, which have no maps, are rows of the story's rooms table
// (names/StoryRooms.inc), which gives their constants. The splitter's other rooms are rooms of
// their own with maps, whose set-up is the splitter room's.
inline constexpr const char* LevelNameSplitterRoomAlt = "citadel_split_alt.tmx";
inline constexpr const char* LevelNameAmbushRoom = "ambush_hall.tmx";
// The two brood halls.
inline constexpr const char* LevelNameLongDropA = "brood_hall.tmx";
inline constexpr const char* LevelNameLongDropB = "brood_pit.tmx";

// --- level script ---
inline constexpr const char* LevelNameStillCameraRoom = "still_room.tmx";

// --- per-level setup: rooms added later ---
inline constexpr const char* LevelNameTerminalRoomB = "camp_records.tmx";
inline constexpr const char* LevelNameShopItem5Room = "market_stall.tmx";
inline constexpr const char* LevelNameShopItem3Room = "market_cellar.tmx";
inline constexpr const char* LevelNameJukeboxRoom = "rover_run.tmx";  // also the rover's course
inline constexpr const char* LevelNameChargeRoom = "blast_tunnel.tmx";
inline constexpr const char* LevelNameLoweredLiftRoom = "lift_low.tmx";
inline constexpr const char* LevelNameRaisedLiftRoom = "lift_high.tmx";
inline constexpr const char* LevelNameFinalBossRoom = "final_boss.tmx";
inline constexpr const char* LevelNameSplitterRoomBAlt = "citadel_split_b2.tmx";
// The high chamber off the hermit's hollow, whose cast follows the story.
inline constexpr const char* LevelNameLookout = "lookout.tmx";

// --- level script: the room whose last foe wakes its character ---
inline constexpr const char* LevelNameBigFoeRoom = "warden_hall.tmx";

// --- switches ---
// Its levers spring back on by themselves with a cue of their own, and are not recorded.
inline constexpr const char* LevelNameSpringLeverRoom = "spring_levers.tmx";

// --- the halls of foes: their doors open once the story has handed the player what each asks ---
inline constexpr const char* LevelNameFoeGallery = "foe_gallery.tmx";
inline constexpr const char* LevelNameBeamHall = "beam_hall.tmx";
inline constexpr const char* LevelNameCrawlerDen = "crawler_den.tmx";
inline constexpr const char* LevelNameFoundry = "foundry.tmx";
inline constexpr const char* LevelNameArmourYard = "armour_yard.tmx";
inline constexpr const char* LevelNameHiveDeep = "hive_deep.tmx";
inline constexpr const char* LevelNameCrawlerHive = "crawler_hive.tmx";
inline constexpr const char* LevelNameSwarmNest = "swarm_nest.tmx";
inline constexpr const char* LevelNameSpawnYard = "spawn_yard.tmx";

// --- second names ---
// The rooms table's second names by their constants, made from its rows (their one home).
#define ROOM(room, first, last, why)
#define SECOND(constant, name, room) inline constexpr const char* constant = name ".tmx";
#define SCREEN(room, why)
#include "names/StoryRooms.inc"
#undef SCREEN
#undef SECOND
#undef ROOM

}  // namespace game::levelname
