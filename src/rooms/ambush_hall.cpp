// The ambush hall: its characters spring the ambush in the middle of the hall; afterwards they are foes or
// gone.
#include <memory>

#include "dialogue/CastLooks.h"
#include "dialogue/DialogueScripts.h"
#include "enemies/shooters/HoppingGunner.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/StoryBeat.h"
#include "objects/features/TalkingNpc.h"
#include "objects/features/WanderingNpc.h"
#include "player/Player.h"
#include "player/PlayerTuning.h"
#include "progress/ProgressRecord.h"
#include "progress/StorySteps.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shared/GameState.h"

namespace game::rooms::ambush_hall {

// The ambush's characters have this look; past the ambush each turns into a foe when a draw below
// TurnChanceOutOf comes out above GoneAtMost, else it is gone.
constexpr int AmbusherLook = cast::LookHoodedStranger;
constexpr int TurnChanceOutOf = 10;
constexpr int GoneAtMost = 4;
// The ambush springs while the player is between these lines (pixels); its talk stands at his x at
// this height, and the camera holds on the hall's middle meanwhile.
constexpr float SpringFromX = 1224.0f;
constexpr float SpringToX = 1724.0f;
constexpr float TalkY = 1408.0f;
constexpr fw::Vector2 AmbushCamera{1212.0f, 1296.0f};
constexpr int AmbushScript = 679;
// The wanderer's talk panel, fully shown.
constexpr float PanelShown = 1.0f;

void Setup(Level& level, ProgressRecord& p, int) {
    if (p.StoryProgress > StoryBeat::AtTheAmbushHall) {
        // Each character of the ambush either turns into a foe where it stood or is simply gone.
        levelquery::RemoveEvery<TalkingNpc>(level, [&level](const TalkingNpc& npc) {
            if (npc.Look != AmbusherLook) return false;
            if (GameState::SharedRandom.Next(TurnChanceOutOf) > GoneAtMost)
                AddFoe(level, std::make_shared<HoppingGunner>(npc.Position));
            return true;
        });
    } else {
        story::Take(p, level, StoryBeat::AtTheAmbushHall, story::OnArrival);
    }
}

void Frame(RoomFrame& f) {
    Player& p = f.Hero;
    if (p.Position.X > SpringFromX && p.Position.X < SpringToX &&
        f.Record.StoryProgress == StoryBeat::AtTheAmbushHall) {
        story::Take(f.Record, f.Room, StoryBeat::AmbushSprung, story::InFrame);
        p.ResetAbilities();
        if (const auto npc = levelquery::First<WanderingNpc>(f.Room)) {
            npc->Talking = true;
            npc->Appearing = true;
            npc->PanelLevel = PanelShown;
        }
        p.Velocity = fw::Vector2();
        p.ControlsLocked = true;
        DialogueScripts::Run(AmbushScript, fw::Vector2(p.Position.X, TalkY));
    }
    if (f.Record.StoryProgress == StoryBeat::AmbushSprung) {
        p.ActivityTimer = playertuning::ActivityHoldFrames;
        HoldCamera(AmbushCamera);
    }
}

}  // namespace game::rooms::ambush_hall
