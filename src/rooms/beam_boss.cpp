// The beam guardian's hall (and its second name): the beam guardian's fight.
#include <memory>

#include "dialogue/DialogueScripts.h"
#include "enemies/bosses/ChainedMaw.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "objects/features/TriggeredAnimProp.h"
#include "objects/structures/ConveyorBlock.h"
#include "player/Player.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shell/MainGame.h"
#include "shell/ProgressRecord.h"
#include "shell/SongNames.h"
#include "shell/StoryBeat.h"

namespace game::rooms::beam_boss {

void Setup(Level& level, ProgressRecord& p, int) {
    if (FightAhead(p, StoryBeat::BeamGuardianTalkStarted, StoryBeat::BeamFightEnding)) {
        p.StoryProgress = StoryBeat::AtTheBeamGuardian;
        levelquery::ForEvery<ProximityGate>(level, [](ProximityGate& g) {
            if (g.Position.X >= 1280.0f) return;
            g.Side = -1;
            g.Closed = true;
            g.BarHeight = 192;
        });
        RemoveShops(level);
        auto boss = std::make_shared<ChainedMaw>(fw::Vector2(1504.0f, 348.0f));
        AddFoe(level, boss);
        ShowBoss(boss);
    } else {
        OpenGates(level);
    }
    levelquery::ForEvery<ConveyorBlock>(level, [](ConveyorBlock& c) { c.Parameter = fw::Vector2(0.0f, 0.0f); });
    for (float x : {772.0f, 964.0f, 1156.0f}) Add(level, std::make_shared<TriggeredAnimProp>(fw::Vector2(x, 0.0f)));
}

void Frame(RoomFrame& f) {
    Player& p = f.Hero;
    int& story = f.Record.StoryProgress;
    if (story == StoryBeat::AtTheBeamGuardian && p.Position.Y >= 430.0f && p.OnGround) {
        story = StoryBeat::BeamGuardianTalkStarted;
        p.ResetAbilities();
        DialogueScripts::Run(1003, p.Position);
        p.ActivityTimer = 250;
        PlaySong(song::SongBoss);
        levelquery::ForEvery<ProximityGate>(f.Room, [](ProximityGate& g) {
            g.Side = -1;
            g.Closed = true;
        });
    }
}

}  // namespace game::rooms::beam_boss
