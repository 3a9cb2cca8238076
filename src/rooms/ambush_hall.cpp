// The ambush hall: its characters spring the ambush in the middle of the hall; afterwards they are foes or
// gone.
#include <memory>

#include "dialogue/DialogueScripts.h"
#include "enemies/shooters/HoppingGunner.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "objects/features/TalkingNpc.h"
#include "objects/features/WanderingNpc.h"
#include "player/Player.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shell/MainGame.h"
#include "shell/ProgressRecord.h"
#include "shell/StoryBeat.h"

namespace game::rooms::ambush_hall {

void Setup(Level& level, ProgressRecord& p, int) {
    if (p.StoryProgress > StoryBeat::AtTheAmbushHall) {
        // Each character of the ambush either turns into a foe where it stood or is simply gone.
        levelquery::RemoveEvery<TalkingNpc>(level, [&level](const TalkingNpc& npc) {
            if (npc.Look != 17) return false;
            if (MainGame::SharedRandom.Next(10) > 4) AddFoe(level, std::make_shared<HoppingGunner>(npc.Position));
            return true;
        });
    } else {
        p.StoryProgress = StoryBeat::AtTheAmbushHall;
    }
}

void Frame(RoomFrame& f) {
    Player& p = f.Hero;
    int& story = f.Record.StoryProgress;
    if (p.Position.X > 1224.0f && p.Position.X < 1724.0f && story == StoryBeat::AtTheAmbushHall) {
        story = StoryBeat::AmbushSprung;
        p.ResetAbilities();
        if (const auto npc = levelquery::First<WanderingNpc>(f.Room)) {
            npc->Talking = true;
            npc->Appearing = true;
            npc->PanelLevel = 1.0f;
        }
        p.Velocity = fw::Vector2(0.0f, 0.0f);
        p.ControlsLocked = true;
        DialogueScripts::Run(679, fw::Vector2(p.Position.X, 1408.0f));
    }
    if (story == StoryBeat::AmbushSprung) {
        p.ActivityTimer = 250;
        HoldCamera(fw::Vector2(1212.0f, 1296.0f));
    }
}

}  // namespace game::rooms::ambush_hall
