// The forge (and its second name): the forge guardian's fight.
#include <memory>

#include "enemies/bosses/ForgeWarden.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/StoryBeat.h"
#include "objects/features/ScriptedNpc.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "progress/StorySteps.h"
#include "progress/StoryTriggers.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shared/GameState.h"

namespace game::rooms::forge_boss {

// Where the fight stands in the room's map (pixels).
constexpr fw::Vector2 BossAt{1580.0f, 376.0f};
// Gates left of this line open to the left, the others to the right; shut, their bars are this tall.
constexpr float GateSideSplitX = 1000.0f;
constexpr int GateBarHeight = 192;
// Down on the forge floor (at or below this line, standing) the player meets the guardian.
constexpr float ForgeFloorY = 500.0f;
// The first helper left of this line steps in for the talk; the gates shut around this line.
constexpr float HelperLeftOfX = 1700.0f;
constexpr float ForgeMiddleX = 1280.0f;

void Setup(Level& level, ProgressRecord& p, int) {
    if (FightAhead(p, StoryBeat::ForgeFightStarted, StoryBeat::ForgeTalkStarted)) {
        story::Take(p, level, StoryBeat::AtTheForge, story::OnArrival);
        AddFoe(level, std::make_shared<ForgeWarden>(BossAt));
        CloseGatesSplit(level, GateSideSplitX, GateBarHeight);
        RemoveShops(level);
    } else {
        OpenGates(level);
        levelquery::RemoveEvery<ScriptedNpc>(level, [](const ScriptedNpc&) { return true; });
    }
}

void Frame(RoomFrame& f) {
    Level& level = f.Room;
    Player& p = f.Hero;
    if (f.Record.StoryProgress == StoryBeat::AtTheForge && p.Position.Y >= ForgeFloorY && p.OnGround) {
        BossArrival(f, StoryBeat::ForgeTalkStarted, story::trigger::HollowThroneScript, p.Position);
        if (const auto npc = levelquery::FirstWhere<ScriptedNpc>(
                level, [](const ScriptedNpc& n) { return n.Position.X < HelperLeftOfX; }))
            ShowUp(*npc);
        ShutGatesAround(level, ForgeMiddleX);
    }
}

}  // namespace game::rooms::forge_boss
