// The ambush hall: its characters spring the ambush in the middle of the hall; afterwards they are foes or
// gone.
#include <memory>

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
// kTurnChanceOutOf comes out above kGoneAtMost, else it is gone.
constexpr int kAmbusherLook = 17;
constexpr int kTurnChanceOutOf = 10;
constexpr int kGoneAtMost = 4;
// The ambush springs while the player is between these lines (pixels); its talk stands at his x at
// this height, and the camera holds on the hall's middle meanwhile.
constexpr float kSpringFromX = 1224.0f;
constexpr float kSpringToX = 1724.0f;
constexpr float kTalkY = 1408.0f;
constexpr fw::Vector2 kAmbushCamera{1212.0f, 1296.0f};
constexpr int kAmbushScript = 679;
// The wanderer's talk panel, fully shown.
constexpr float kPanelShown = 1.0f;

void Setup(Level& level, ProgressRecord& p, int) {
    if (p.StoryProgress > StoryBeat::AtTheAmbushHall) {
        // Each character of the ambush either turns into a foe where it stood or is simply gone.
        levelquery::RemoveEvery<TalkingNpc>(level, [&level](const TalkingNpc& npc) {
            if (npc.Look != kAmbusherLook) return false;
            if (GameState::SharedRandom.Next(kTurnChanceOutOf) > kGoneAtMost)
                AddFoe(level, std::make_shared<HoppingGunner>(npc.Position));
            return true;
        });
    } else {
        story::Take(p, level, StoryBeat::AtTheAmbushHall, story::OnArrival);
    }
}

void Frame(RoomFrame& f) {
    Player& p = f.Hero;
    if (p.Position.X > kSpringFromX && p.Position.X < kSpringToX &&
        f.Record.StoryProgress == StoryBeat::AtTheAmbushHall) {
        story::Take(f.Record, f.Room, StoryBeat::AmbushSprung, story::InFrame);
        p.ResetAbilities();
        if (const auto npc = levelquery::First<WanderingNpc>(f.Room)) {
            npc->Talking = true;
            npc->Appearing = true;
            npc->PanelLevel = kPanelShown;
        }
        p.Velocity = fw::Vector2();
        p.ControlsLocked = true;
        DialogueScripts::Run(kAmbushScript, fw::Vector2(p.Position.X, kTalkY));
    }
    if (f.Record.StoryProgress == StoryBeat::AmbushSprung) {
        p.ActivityTimer = playertuning::ActivityHoldFrames;
        HoldCamera(kAmbushCamera);
    }
}

}  // namespace game::rooms::ambush_hall
