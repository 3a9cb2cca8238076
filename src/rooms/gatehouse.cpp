// The gatehouse (and its second name): the crusher's fight.
#include "dialogue/DialogueScripts.h"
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

namespace game::rooms::gatehouse {

void Setup(Level& level, ProgressRecord& p, int) {
    if (FightAhead(p, StoryBeat::CrusherFightStarted, StoryBeat::CrusherTalkStarted)) {
        p.StoryProgress = StoryBeat::AtTheGatehouse;
        CloseGatesSplit(level, 1000.0f, 192);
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
    int& story = f.Record.StoryProgress;
    if (story == StoryBeat::AtTheGatehouse && p.Position.Y >= 500.0f && p.OnGround) {
        p.ResetAbilities();
        DialogueScripts::Run(224, p.Position);
        story = StoryBeat::CrusherTalkStarted;
        p.ActivityTimer = 250;
        PlaySong(song::SongBoss);
        if (const auto npc = levelquery::First<ScriptedNpc>(level)) ShowUp(*npc);
        ShutGatesAround(level, 1280.0f);
    }
}

}  // namespace game::rooms::gatehouse
