#include "rooms/Room.h"
#include "rooms/RoomList.h"
#include "shell/LevelNames.h"

namespace game::rooms {

namespace RoomTableFile {
namespace {
using namespace levelname;

// One row per level name: a room that answers to a second name has a row for each, and under a
// second name some rooms keep only their setup.
// clang-format off
const Room kRooms[] = {
    {LevelNameAmbushRoom, ambush_hall::Setup, ambush_hall::Frame},
    {LevelNameProgress64Room, archive::Setup, nullptr},
    {LevelNameAscentRoom, ascent::Setup, ascent::Frame},
    {LevelNameAscentRoomAlt, ascent::Setup, ascent::Frame},
    {LevelNameChainedMawRoom, beam_boss::Setup, beam_boss::Frame},
    {LevelNameChainedMawRoomAlt, beam_boss::Setup, beam_boss::Frame},
    {LevelNameChargeRoom, blast_tunnel::Setup, nullptr},
    {LevelNameWarpRoom8, camp_market::Setup, nullptr},
    {LevelNameTerminalRoomB, camp_records::Setup, nullptr},
    {LevelNameProgress21Room, canal_gate::Setup, nullptr},
    {LevelNameProgress20Room, canal_house::Setup, nullptr},
    {LevelNameSplitterRoom, citadel_split::Setup, citadel_split::Frame},
    {LevelNameSplitterRoomAlt, citadel_split::Setup, nullptr},
    {LevelNameSplitterRoomB, citadel_split_b::Setup, citadel_split_b::Frame},
    {LevelNameSplitterRoomBAlt, citadel_split_b::Setup, nullptr},
    {LevelNameCoreBossRoom, core_boss::Setup, core_boss::Frame},
    {LevelNameCoreBossRoomAlt, core_boss::Setup, nullptr},
    {LevelNameCredits, credits::Setup, credits::Frame},
    {LevelNameDeepWardenRoom, deep_boss::Setup, deep_boss::Frame},
    {LevelNameDeepWardenRoomAlt, deep_boss::Setup, nullptr},
    {LevelNameDescentRoom, descent::Setup, descent::Frame},
    {LevelNameDescentRoomAlt, descent::Setup, descent::Frame},
    {LevelNameDetourRoom, detour::Setup, nullptr},
    {LevelNameEncounterRoom, encounter::Setup, encounter::Frame},
    {LevelNameEncounterRoomAlt, encounter::Setup, encounter::Frame},
    {LevelNameFinalBossRoom, final_boss::Setup, nullptr},
    {LevelNameFinalBossRoomAlt, final_boss::Setup, nullptr},
    {LevelNameFinale, finale::Setup, finale::Frame},
    {LevelNameEffectRoomA, nullptr, fog_hall::Frame},
    {LevelNameForgeWardenRoom, forge_boss::Setup, forge_boss::Frame},
    {LevelNameForgeWardenRoomAlt, forge_boss::Setup, forge_boss::Frame},
    {LevelNameGateBossRoom, gate_boss::Setup, gate_boss::Frame},
    {LevelNameGateBossRoomAlt, gate_boss::Setup, gate_boss::Frame},
    {LevelNameGateRoom, gatehouse::Setup, gatehouse::Frame},
    {LevelNameGateRoomAlt, gatehouse::Setup, gatehouse::Frame},
    {LevelNameFlagCheckRoom, hermit_cave::Setup, nullptr},
    {LevelNameHermitHollow, hermit_hollow::Setup, nullptr},
    {LevelNameFlagSetRoom, hermit_path::Setup, nullptr},
    {LevelNameCharacter132Room, hermit_room::Setup, nullptr},
    {LevelNameScript771Room, kiln_office::Setup, nullptr},
    {LevelNameCharacter208Room, lantern_room::Setup, nullptr},
    {LevelNameFlightRoom, launch_bay::Setup, launch_bay::Frame},
    {LevelNameProgressCapRoom, launch_pad::Setup, launch_pad::Frame},
    {LevelNameRaisedLiftRoom, lift_high::Setup, nullptr},
    {LevelNameLoweredLiftRoom, lift_low::Setup, nullptr},
    {LevelNameMachineRoom, machine_room::Setup, nullptr},
    {LevelNameShopItem3Room, market_cellar::Setup, nullptr},
    {LevelNameShopItem5Room, market_stall::Setup, nullptr},
    {LevelNameWarpRoom6, old_tower::Setup, nullptr},
    {LevelNameCollapse, pillar_fall::Setup, pillar_fall::Frame},
    {LevelNameProgress49Room, reactor::Setup, nullptr},
    {LevelNameJukeboxRoom, rover_run::Setup, nullptr},
    {LevelNameGateBossBRoom, sentinel_gate::Setup, sentinel_gate::Frame},
    {LevelNameLivesRoom, shrine::Setup, nullptr},
    {LevelNameStart, start::Setup, nullptr},
    {LevelNameStillCameraRoom, nullptr, still_room::Frame},
    {LevelNameWaveRoom, swarm_hall::Setup, swarm_hall::Frame},
    {LevelNameWaveRoomAlt, swarm_hall::Setup, swarm_hall::Frame},
    {LevelNameTerminalRoom, terminal::Setup, terminal::Frame},
    {LevelNameScript655Room, tower_office::Setup, nullptr},
    {LevelNameTurretRoom, turret_yard::Setup, turret_yard::Frame},
    {LevelNameProgress24Room, upper_ruins::Setup, nullptr},
    {LevelNameScript660Room, vault_office::Setup, nullptr},
    {LevelNameBigFoeRoom, nullptr, warden_hall::Frame},
    {LevelNameWarpRoom3, warp_3::Setup, nullptr},
    {LevelNameWarpRoom5, warp_5::Setup, nullptr},
    {LevelNameScript1010Room, watchtower::Setup, nullptr},
    {LevelNameProgressSevenRoom, workshop::Setup, nullptr},
};
// clang-format on
}  // namespace
}  // namespace RoomTableFile

const Room* Find(const std::string& levelName) {
    for (const Room& room : RoomTableFile::kRooms)
        if (levelName == room.LevelName) return &room;
    return nullptr;
}

std::span<const Room> All() { return RoomTableFile::kRooms; }

}  // namespace game::rooms
