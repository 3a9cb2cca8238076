// The swarm hall (and its second name): the swarm's fight, its gates shut until it is won.
#include "dialogue/DialogueScripts.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "objects/features/FoeWaveSpawner.h"
#include "objects/features/TalkingNpc.h"
#include "player/Player.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shell/MainGame.h"
#include "shell/ProgressRecord.h"
#include "shell/SongNames.h"
#include "shell/StoryBeat.h"

namespace game::rooms::swarm_hall {

void Setup(Level& level, ProgressRecord& p, int) {
    if (FightAhead(p, StoryBeat::SwarmFightStarted, StoryBeat::SwarmFightEnding)) {
        p.StoryProgress = StoryBeat::AtTheSwarmHall;
        CloseGates(
            level, [](const ProximityGate&) { return -1; },
            [](const ProximityGate& g) { return g.Position.Y < 300.0f ? 192 : 128; });
        RemoveShops(level);
    } else {
        OpenGates(level);
        levelquery::ForEvery<FoeWaveSpawner>(level, [](FoeWaveSpawner& s) { s.ShowOpen(); });
        levelquery::RemoveEvery<TalkingNpc>(level, [](const TalkingNpc&) { return true; });
    }
}

void Frame(RoomFrame& f) {
    Player& p = f.Hero;
    int& story = f.Record.StoryProgress;
    if (story == StoryBeat::AtTheSwarmHall && p.Position.X >= 900.0f) {
        story = StoryBeat::SwarmFightStarted;
        p.ResetAbilities();
        DialogueScripts::Run(1012, p.Position);
        p.ActivityTimer = 250;
        PlaySong(song::SongBoss);
    }
}

}  // namespace game::rooms::swarm_hall
