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
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shared/GameState.h"

namespace game::rooms::gate_boss {

// Where the fight stands in the room's map (pixels).
constexpr fw::Vector2 kBossAt{932.0f, 524.0f};
// Gates left of this line open to the left, the others to the right; shut, their bars are this tall.
constexpr float kGateSideSplitX = 1000.0f;
constexpr int kGateBarHeight = 192;
// Down on the arena floor (at or below this line, standing) the player meets the boss.
constexpr float kArenaFloorY = 500.0f;
// The boss's helpers left of this line step in for the talk; the gates shut around this line.
constexpr float kHelpersLeftOfX = 1700.0f;
constexpr float kArenaMiddleX = 1280.0f;
constexpr int kTalkScript = 668;

void Setup(Level& level, ProgressRecord& p, int) {
    if (FightAhead(p, StoryBeat::GateBossFightStarted, StoryBeat::GateBossTalkStarted)) {
        story::Take(p, level, StoryBeat::AtTheGateBoss, story::OnArrival);
        auto boss = std::make_shared<GateBoss>(kBossAt);
        auto [left, right] = AddArenaGates(level);
        boss->LeftGate = left;
        boss->RightGate = right;
        AddFoe(level, boss);
        CloseGatesSplit(level, kGateSideSplitX, kGateBarHeight);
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
    if (f.Record.StoryProgress == StoryBeat::AtTheGateBoss && p.Position.Y >= kArenaFloorY && p.OnGround) {
        BossArrival(f, StoryBeat::GateBossTalkStarted, kTalkScript, p.Position);
        levelquery::ForEvery<ScriptedNpc>(level, [](ScriptedNpc& npc) {
            if (npc.Position.X < kHelpersLeftOfX) ShowUp(npc);
        });
        ShutGatesAround(level, kArenaMiddleX);
    }
}

}  // namespace game::rooms::gate_boss
