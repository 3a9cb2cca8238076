// The forge (and its second name): the forge guardian's fight.
#include <memory>

#include "dialogue/DialogueScripts.h"
#include "enemies/bosses/ForgeWarden.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "objects/features/ScriptedNpc.h"
#include "player/Player.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shell/MainGame.h"
#include "shell/ProgressRecord.h"
#include "shell/SongNames.h"
#include "shell/StoryBeat.h"

namespace game::rooms::forge_boss {

void Setup(Level& level, ProgressRecord& p, int) {
    if (FightAhead(p, StoryBeat::ForgeFightStarted, StoryBeat::ForgeTalkStarted)) {
        p.StoryProgress = StoryBeat::AtTheForge;
        AddFoe(level, std::make_shared<ForgeWarden>(fw::Vector2(1580.0f, 376.0f)));
        CloseGatesSplit(level, 1000.0f, 192);
        RemoveShops(level);
    } else {
        OpenGates(level);
        levelquery::RemoveEvery<ScriptedNpc>(level, [](const ScriptedNpc&) { return true; });
    }
}

void Frame(RoomFrame& f) {
    Level& level = f.Room;
    Player& p = f.Hero;
    int& story = f.Record.StoryProgress;
    if (story == StoryBeat::AtTheForge && p.Position.Y >= 500.0f && p.OnGround) {
        DialogueScripts::Run(232, p.Position);
        story = StoryBeat::ForgeTalkStarted;
        p.ActivityTimer = 250;
        p.ResetAbilities();
        PlaySong(song::SongBoss);
        if (const auto npc =
                levelquery::FirstWhere<ScriptedNpc>(level, [](const ScriptedNpc& n) { return n.Position.X < 1700.0f; }))
            ShowUp(*npc);
        ShutGatesAround(level, 1280.0f);
    }
}

}  // namespace game::rooms::forge_boss
