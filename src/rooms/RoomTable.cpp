#include "names/LevelNames.h"
#include "rooms/Room.h"

namespace game::rooms {

// One line a level name: the name, the room file's namespace, and which of the file's steps run
// under it (BOTH: its setup and its frame step; SETUP or FRAME: only that one). A room that answers
// to a second name has a line for each, and under a second name some rooms keep only their setup.
// A new room is its file and its line here.
// clang-format off
#define EMBER_ROOMS(BOTH, SETUP, FRAME) \
    BOTH(LevelNameAmbushRoom, ambush_hall) \
    SETUP(LevelNameProgress64Room, archive) \
    BOTH(LevelNameAscentRoom, ascent) \
    BOTH(LevelNameAscentRoomAlt, ascent) \
    BOTH(LevelNameChainedMawRoom, beam_boss) \
    BOTH(LevelNameChainedMawRoomAlt, beam_boss) \
    SETUP(LevelNameChargeRoom, blast_tunnel) \
    SETUP(LevelNameLongDropA, brood_hall) \
    SETUP(LevelNameLongDropB, brood_pit) \
    SETUP(LevelNameWarpRoom8, camp_market) \
    SETUP(LevelNameTerminalRoomB, camp_records) \
    SETUP(LevelNameCaptureSlide, capture) \
    SETUP(LevelNameProgress21Room, canal_gate) \
    SETUP(LevelNameProgress20Room, canal_house) \
    BOTH(LevelNameSplitterRoom, citadel_split) \
    SETUP(LevelNameSplitterRoomAlt, citadel_split) \
    BOTH(LevelNameSplitterRoomB, citadel_split_b) \
    SETUP(LevelNameSplitterRoomBAlt, citadel_split_b) \
    BOTH(LevelNameCoreBossRoom, core_boss) \
    SETUP(LevelNameCoreBossRoomAlt, core_boss) \
    BOTH(LevelNameCredits, credits) \
    BOTH(LevelNameDeepWardenRoom, deep_boss) \
    SETUP(LevelNameDeepWardenRoomAlt, deep_boss) \
    BOTH(LevelNameDescentRoom, descent) \
    BOTH(LevelNameDescentRoomAlt, descent) \
    SETUP(LevelNameDetourRoom, detour) \
    SETUP(LevelNameDevStart, developer) \
    BOTH(LevelNameEncounterRoom, encounter) \
    BOTH(LevelNameEncounterRoomAlt, encounter) \
    SETUP(LevelNameFinalBossRoom, final_boss) \
    SETUP(LevelNameFinalBossRoomAlt, final_boss) \
    BOTH(LevelNameFinale, finale) \
    SETUP(LevelNameArea6A, flooded_vault) \
    FRAME(LevelNameEffectRoomA, fog_hall) \
    BOTH(LevelNameForgeWardenRoom, forge_boss) \
    BOTH(LevelNameForgeWardenRoomAlt, forge_boss) \
    BOTH(LevelNameGateBossRoom, gate_boss) \
    BOTH(LevelNameGateBossRoomAlt, gate_boss) \
    BOTH(LevelNameGateRoom, gatehouse) \
    BOTH(LevelNameGateRoomAlt, gatehouse) \
    SETUP(LevelNameFlagCheckRoom, hermit_cave) \
    SETUP(LevelNameHermitHollow, hermit_hollow) \
    SETUP(LevelNameFlagSetRoom, hermit_path) \
    SETUP(LevelNameHermitRoom, hermit_room) \
    SETUP(LevelNameKilnOffice, kiln_office) \
    SETUP(LevelNameLanternRoom, lantern_room) \
    BOTH(LevelNameFlightRoom, launch_bay) \
    BOTH(LevelNameProgressCapRoom, launch_pad) \
    SETUP(LevelNameRaisedLiftRoom, lift_high) \
    SETUP(LevelNameLoweredLiftRoom, lift_low) \
    SETUP(LevelNameLookout, lookout) \
    SETUP(LevelNameMachineRoom, machine_room) \
    SETUP(LevelNameShopItem3Room, market_cellar) \
    SETUP(LevelNameShopItem5Room, market_stall) \
    SETUP(LevelNameWarpRoom6, old_tower) \
    BOTH(LevelNameCollapse, pillar_fall) \
    SETUP(LevelNameProgress49Room, reactor) \
    SETUP(LevelNameJukeboxRoom, rover_run) \
    BOTH(LevelNameGateBossBRoom, sentinel_gate) \
    SETUP(LevelNameLivesRoom, shrine) \
    SETUP(LevelNameDropFirst, sinkhole_deep) \
    SETUP(LevelNameArea9A, sky_dock) \
    SETUP(LevelNameArea9B, sky_mast) \
    SETUP(LevelNameSpringLeverRoom, spring_levers) \
    SETUP(LevelNameStart, start) \
    FRAME(LevelNameStillCameraRoom, still_room) \
    BOTH(LevelNameWaveRoom, swarm_hall) \
    BOTH(LevelNameWaveRoomAlt, swarm_hall) \
    BOTH(LevelNameTerminalRoom, terminal) \
    SETUP(LevelNameTowerOffice, tower_office) \
    BOTH(LevelNameTurretRoom, turret_yard) \
    SETUP(LevelNameProgress24Room, upper_ruins) \
    SETUP(LevelNameArea6B, vault_cistern) \
    SETUP(LevelNameArea5A, vault_hall) \
    SETUP(LevelNameVaultOffice, vault_office) \
    BOTH(LevelNameBigFoeRoom, warden_hall) \
    SETUP(LevelNameWarpRoom2, warp_2) \
    SETUP(LevelNameWarpRoom3, warp_3) \
    SETUP(LevelNameWarpRoom5, warp_5) \
    SETUP(LevelNameWatchtower, watchtower) \
    SETUP(LevelNameProgressSevenRoom, workshop)
// clang-format on

// Every room file's steps, declared once for all: a room's file defines those its line names.
#define EMBER_ROOM_STEPS(name, room)                                 \
    namespace room {                                                 \
    void Setup(Level& level, ProgressRecord& progress, int entryId); \
    void Frame(RoomFrame& frame);                                    \
    }
EMBER_ROOMS(EMBER_ROOM_STEPS, EMBER_ROOM_STEPS, EMBER_ROOM_STEPS)
#undef EMBER_ROOM_STEPS

namespace {
#define EMBER_ROOM_BOTH(name, room) {levelname::name, room::Setup, room::Frame},
#define EMBER_ROOM_SETUP(name, room) {levelname::name, room::Setup, nullptr},
#define EMBER_ROOM_FRAME(name, room) {levelname::name, nullptr, room::Frame},
const Room Rooms[] = {EMBER_ROOMS(EMBER_ROOM_BOTH, EMBER_ROOM_SETUP, EMBER_ROOM_FRAME)};
#undef EMBER_ROOM_BOTH
#undef EMBER_ROOM_SETUP
#undef EMBER_ROOM_FRAME
#undef EMBER_ROOMS
}  // namespace

const Room* Find(const std::string& levelName) {
    for (const Room& room : Rooms)
        if (levelName == room.LevelName) return &room;
    return nullptr;
}

std::span<const Room> All() { return Rooms; }

}  // namespace game::rooms
