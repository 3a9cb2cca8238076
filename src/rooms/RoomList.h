// The steps of each room with its own file: the load's setup, the per-frame steps, or both.
#pragma once

#include "rooms/Room.h"

namespace game::rooms {

// clang-format off
namespace ambush_hall { void Setup(Level&, ProgressRecord&, int); void Frame(RoomFrame&); }
namespace archive { void Setup(Level&, ProgressRecord&, int); }
namespace ascent { void Setup(Level&, ProgressRecord&, int); void Frame(RoomFrame&); }
namespace beam_boss { void Setup(Level&, ProgressRecord&, int); void Frame(RoomFrame&); }
namespace blast_tunnel { void Setup(Level&, ProgressRecord&, int); }
namespace camp_market { void Setup(Level&, ProgressRecord&, int); }
namespace camp_records { void Setup(Level&, ProgressRecord&, int); }
namespace canal_gate { void Setup(Level&, ProgressRecord&, int); }
namespace canal_house { void Setup(Level&, ProgressRecord&, int); }
namespace citadel_split { void Setup(Level&, ProgressRecord&, int); void Frame(RoomFrame&); }
namespace citadel_split_b { void Setup(Level&, ProgressRecord&, int); void Frame(RoomFrame&); }
namespace core_boss { void Setup(Level&, ProgressRecord&, int); void Frame(RoomFrame&); }
namespace credits { void Setup(Level&, ProgressRecord&, int); void Frame(RoomFrame&); }
namespace deep_boss { void Setup(Level&, ProgressRecord&, int); void Frame(RoomFrame&); }
namespace descent { void Setup(Level&, ProgressRecord&, int); void Frame(RoomFrame&); }
namespace detour { void Setup(Level&, ProgressRecord&, int); }
namespace encounter { void Setup(Level&, ProgressRecord&, int); void Frame(RoomFrame&); }
namespace final_boss { void Setup(Level&, ProgressRecord&, int); }
namespace finale { void Setup(Level&, ProgressRecord&, int); void Frame(RoomFrame&); }
namespace fog_hall { void Frame(RoomFrame&); }
namespace forge_boss { void Setup(Level&, ProgressRecord&, int); void Frame(RoomFrame&); }
namespace gate_boss { void Setup(Level&, ProgressRecord&, int); void Frame(RoomFrame&); }
namespace gatehouse { void Setup(Level&, ProgressRecord&, int); void Frame(RoomFrame&); }
namespace hermit_cave { void Setup(Level&, ProgressRecord&, int); }
namespace hermit_hollow { void Setup(Level&, ProgressRecord&, int); }
namespace hermit_path { void Setup(Level&, ProgressRecord&, int); }
namespace hermit_room { void Setup(Level&, ProgressRecord&, int); }
namespace kiln_office { void Setup(Level&, ProgressRecord&, int); }
namespace lantern_room { void Setup(Level&, ProgressRecord&, int); }
namespace launch_bay { void Setup(Level&, ProgressRecord&, int); void Frame(RoomFrame&); }
namespace launch_pad { void Setup(Level&, ProgressRecord&, int); void Frame(RoomFrame&); }
namespace lift_high { void Setup(Level&, ProgressRecord&, int); }
namespace lift_low { void Setup(Level&, ProgressRecord&, int); }
namespace machine_room { void Setup(Level&, ProgressRecord&, int); }
namespace market_cellar { void Setup(Level&, ProgressRecord&, int); }
namespace market_stall { void Setup(Level&, ProgressRecord&, int); }
namespace old_tower { void Setup(Level&, ProgressRecord&, int); }
namespace pillar_fall { void Setup(Level&, ProgressRecord&, int); void Frame(RoomFrame&); }
namespace reactor { void Setup(Level&, ProgressRecord&, int); }
namespace rover_run { void Setup(Level&, ProgressRecord&, int); }
namespace sentinel_gate { void Setup(Level&, ProgressRecord&, int); void Frame(RoomFrame&); }
namespace shrine { void Setup(Level&, ProgressRecord&, int); }
namespace start { void Setup(Level&, ProgressRecord&, int); }
namespace still_room { void Frame(RoomFrame&); }
namespace swarm_hall { void Setup(Level&, ProgressRecord&, int); void Frame(RoomFrame&); }
namespace terminal { void Setup(Level&, ProgressRecord&, int); void Frame(RoomFrame&); }
namespace tower_office { void Setup(Level&, ProgressRecord&, int); }
namespace turret_yard { void Setup(Level&, ProgressRecord&, int); void Frame(RoomFrame&); }
namespace upper_ruins { void Setup(Level&, ProgressRecord&, int); }
namespace vault_office { void Setup(Level&, ProgressRecord&, int); }
namespace warden_hall { void Frame(RoomFrame&); }
namespace warp_3 { void Setup(Level&, ProgressRecord&, int); }
namespace warp_5 { void Setup(Level&, ProgressRecord&, int); }
namespace watchtower { void Setup(Level&, ProgressRecord&, int); }
namespace workshop { void Setup(Level&, ProgressRecord&, int); }
// clang-format on

}  // namespace game::rooms
