// The gate boss's arena (and its second name): the gatekeeper's fight between the arena gates.
#include <memory>

#include "enemies/bosses/GateBoss.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/StoryBeat.h"
#include "objects/features/ScriptedNpc.h"
#include "objects/structures/ArenaGate.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "progress/StorySteps.h"
#include "progress/StoryTriggers.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shared/GameState.h"

namespace game::rooms::gate_boss {

// Where the fight stands in the room's map (pixels).
constexpr fw::Vector2 BossAt{932.0f, 524.0f};
// Gates left of this line open to the left, the others to the right; shut, their bars are this tall.
constexpr float GateSideSplitX = 1000.0f;
constexpr int GateBarHeight = 192;
// Down on the arena floor (at or below this line, standing) the player meets the boss.
constexpr float ArenaFloorY = 500.0f;
// The boss's helpers left of this line step in for the talk; the gates shut around this line.
constexpr float HelpersLeftOfX = 1700.0f;
constexpr float ArenaMiddleX = 1280.0f;

void Setup(Level& level, ProgressRecord& p, int) {
    if (FightAhead(p, StoryBeat::GateBossFightStarted, StoryBeat::GateBossTalkStarted)) {
        story::Take(p, level, StoryBeat::AtTheGateBoss, story::OnArrival);
        auto boss = std::make_shared<GateBoss>(BossAt);
        auto [left, right] = AddArenaGates(level);
        boss->LeftGate = left;
        boss->RightGate = right;
        AddFoe(level, boss);
        CloseGatesSplit(level, GateSideSplitX, GateBarHeight);
        RemoveShops(level);
    } else {
        AddArenaGates(level);
        OpenGates(level);
        levelquery::RemoveEvery<ScriptedNpc>(level, [](const ScriptedNpc&) { return true; });
    }
}

void Frame(RoomFrame& f) {
    Level& level = f.Room;
    Player& p = f.Hero;
    if (f.Record.StoryProgress == StoryBeat::AtTheGateBoss && p.Position.Y >= ArenaFloorY && p.OnGround) {
        BossArrival(f, StoryBeat::GateBossTalkStarted, story::trigger::GateKeeperParleyScript, p.Position);
        levelquery::ForEvery<ScriptedNpc>(level, [](ScriptedNpc& npc) {
            if (npc.Position.X < HelpersLeftOfX) ShowUp(npc);
        });
        ShutGatesAround(level, ArenaMiddleX);
    }
}

}  // namespace game::rooms::gate_boss
