#include <string_view>
#include <vector>

#include "names/LevelNames.h"
#include "progress/StoryRooms.h"
#include "rooms/Room.h"

namespace game::rooms {

// One line a level name: the name, the room file's namespace, and which of the file's steps run
// under it (BOTH: its setup and its frame step; SETUP or FRAME: only that one; OWN: both, but only
// its setup under its second name). A room's second name is its row of the story's rooms table
// (names/StoryRooms.inc), read below: the room's steps run under it as under its own name, but
// for an OWN room's frame step, which watches only its own name. A new room is its file and its line
// here.
// clang-format off
#define EMBER_ROOMS(BOTH, SETUP, FRAME, OWN) \
    BOTH(LevelNameAmbushRoom, ambush_hall) \
    SETUP(LevelNameProgress64Room, archive) \
    BOTH(LevelNameAscentRoom, ascent) \
    BOTH(LevelNameChainedMawRoom, beam_boss) \
    SETUP(LevelNameChargeRoom, blast_tunnel) \
    SETUP(LevelNameLongDropA, brood_hall) \
    SETUP(LevelNameLongDropB, brood_pit) \
    SETUP(LevelNameWarpRoom8, camp_market) \
    SETUP(LevelNameTerminalRoomB, camp_records) \
    SETUP(LevelNameCaptureSlide, capture) \
    SETUP(LevelNameCanalGate, canal_gate) \
    SETUP(LevelNameCanalHouse, canal_house) \
    BOTH(LevelNameSplitterRoom, citadel_split) \
    SETUP(LevelNameSplitterRoomAlt, citadel_split) \
    BOTH(LevelNameSplitterRoomB, citadel_split_b) \
    SETUP(LevelNameSplitterRoomBAlt, citadel_split_b) \
    OWN(LevelNameCoreBossRoom, core_boss) \
    BOTH(LevelNameCredits, credits) \
    OWN(LevelNameDeepWardenRoom, deep_boss) \
    BOTH(LevelNameDescentRoom, descent) \
    SETUP(LevelNameDetourRoom, detour) \
    SETUP(LevelNameDevStart, developer) \
    BOTH(LevelNameEncounterRoom, encounter) \
    SETUP(LevelNameFinalBossRoom, final_boss) \
    BOTH(LevelNameFinale, finale) \
    SETUP(LevelNameArea6A, flooded_vault) \
    FRAME(LevelNameEffectRoomA, fog_hall) \
    BOTH(LevelNameForgeWardenRoom, forge_boss) \
    BOTH(LevelNameGateBossRoom, gate_boss) \
    BOTH(LevelNameGateRoom, gatehouse) \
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
EMBER_ROOMS(EMBER_ROOM_STEPS, EMBER_ROOM_STEPS, EMBER_ROOM_STEPS, EMBER_ROOM_STEPS)
#undef EMBER_ROOM_STEPS

namespace {
namespace room_table {

struct Line {
    Room Steps;
    bool FrameUnderSecondName;
};
#define EMBER_ROOM_BOTH(name, room) {{levelname::name, room::Setup, room::Frame}, true},
#define EMBER_ROOM_SETUP(name, room) {{levelname::name, room::Setup, nullptr}, false},
#define EMBER_ROOM_FRAME(name, room) {{levelname::name, nullptr, room::Frame}, true},
#define EMBER_ROOM_OWN(name, room) {{levelname::name, room::Setup, room::Frame}, false},
constexpr Line Lines[] = {EMBER_ROOMS(EMBER_ROOM_BOTH, EMBER_ROOM_SETUP, EMBER_ROOM_FRAME, EMBER_ROOM_OWN)};
#undef EMBER_ROOM_BOTH
#undef EMBER_ROOM_SETUP
#undef EMBER_ROOM_FRAME
#undef EMBER_ROOM_OWN
#undef EMBER_ROOMS

// The second names, as the rooms table gives them: the name and its room's level file.
struct SecondName {
    const char* Name;
    const char* Room;
};
#define ROOM(room, first, last, why)
#define SECOND(constant, name, room) {levelname::constant, room ".tmx"},
#define SCREEN(room, why)
constexpr SecondName SecondNames[] = {
#include "names/StoryRooms.inc"
};
#undef SCREEN
#undef SECOND
#undef ROOM

// The lines' rooms, then each second name's: its room's steps under its name.
std::vector<Room> Made() {
    std::vector<Room> rows;
    for (const Line& line : Lines) rows.push_back(line.Steps);
    for (const SecondName& second : SecondNames) {
        for (const Line& line : Lines) {
            if (std::string_view(line.Steps.LevelName) != second.Room) continue;
            rows.push_back({second.Name, line.Steps.Setup, line.FrameUnderSecondName ? line.Steps.Frame : nullptr});
        }
    }
    return rows;
}

const std::vector<Room>& Rows() {
    static const std::vector<Room> Table = Made();
    return Table;
}

}  // namespace room_table
}  // namespace

const Room* Find(const std::string& levelName) {
    for (const Room& room : room_table::Rows())
        if (levelName == room.LevelName) return &room;
    return nullptr;
}

std::span<const Room> All() { return room_table::Rows(); }

}  // namespace game::rooms
