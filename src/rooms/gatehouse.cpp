// The gatehouse (and its second name): the crusher's fight.
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/LevelNames.h"
#include "names/StoryBeat.h"
#include "objects/features/ScriptedNpc.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "progress/StoryRooms.h"
#include "progress/StorySteps.h"
#include "progress/StoryTriggers.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shared/GameState.h"

namespace game::rooms::gatehouse {

// Gates left of this line open to the left, the others to the right; shut, their bars are this tall.
constexpr float GateSideSplitX = 1000.0f;
constexpr int GateBarHeight = 192;
// Down on the gatehouse floor (at or below this line, standing) the player meets the crusher.
constexpr float GatehouseFloorY = 500.0f;
// The gates shut around this line.
constexpr float GatehouseMiddleX = 1280.0f;

void Setup(Level& level, ProgressRecord& p, int) {
    // Under the first name a gate opened from its left opens the same gate under the second.
    if (level.Name == levelname::LevelNameGateRoom)
        level.GiveRoomRules<ProximityGate::Rules>().TwinLevel = levelname::LevelNameGateRoomAlt;
    if (FightAhead(p, StoryBeat::CrusherFightStarted, StoryBeat::CrusherTalkStarted)) {
        story::Take(p, level, StoryBeat::AtTheGatehouse, story::OnArrival);
        CloseGatesSplit(level, GateSideSplitX, GateBarHeight);
        RemoveShops(level);
    } else {
        OpenGates(level);
        if (p.StoryProgress > StoryBeat::AtTheGatehouse) Remove(level, levelquery::First<ScriptedNpc>(level));
    }
}

// Down on the gatehouse floor the crusher's talk starts.
void Frame(RoomFrame& f) {
    Level& level = f.Room;
    Player& p = f.Hero;
    if (f.Record.StoryProgress == StoryBeat::AtTheGatehouse && p.Position.Y >= GatehouseFloorY && p.OnGround) {
        BossArrival(f, StoryBeat::CrusherTalkStarted, story::trigger::VaultWardenScript, p.Position);
        if (const auto npc = levelquery::First<ScriptedNpc>(level)) ShowUp(*npc);
        ShutGatesAround(level, GatehouseMiddleX);
    }
}

}  // namespace game::rooms::gatehouse
