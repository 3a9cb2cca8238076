// The gate boss's arena (and its second name): the gatekeeper's fight between the arena gates.
#include <memory>

#include "dialogue/DialogueScripts.h"
#include "enemies/bosses/GateBoss.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "objects/features/ScriptedNpc.h"
#include "objects/structures/ArenaGate.h"
#include "player/Player.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shell/MainGame.h"
#include "shell/ProgressRecord.h"
#include "shell/SongNames.h"
#include "shell/StoryBeat.h"

namespace game::rooms::gate_boss {

void Setup(Level& level, ProgressRecord& p, int) {
    if (FightAhead(p, StoryBeat::GateBossFightStarted, StoryBeat::GateBossTalkStarted)) {
        p.StoryProgress = StoryBeat::AtTheGateBoss;
        auto boss = std::make_shared<GateBoss>(fw::Vector2(932.0f, 524.0f));
        auto [left, right] = AddArenaGates(level);
        boss->LeftGate = left;
        boss->RightGate = right;
        AddFoe(level, boss);
        CloseGatesSplit(level, 1000.0f, 192);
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
    int& story = f.Record.StoryProgress;
    if (story == StoryBeat::AtTheGateBoss && p.Position.Y >= 500.0f && p.OnGround) {
        DialogueScripts::Run(668, p.Position);
        story = StoryBeat::GateBossTalkStarted;
        p.ActivityTimer = 250;
        p.ResetAbilities();
        PlaySong(song::SongBoss);
        levelquery::ForEvery<ScriptedNpc>(level, [](ScriptedNpc& npc) {
            if (npc.Position.X < 1700.0f) ShowUp(npc);
        });
        ShutGatesAround(level, 1280.0f);
    }
}

}  // namespace game::rooms::gate_boss
