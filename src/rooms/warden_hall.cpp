// The warden's hall: its last foe down wakes its character; at that beat he resets the room's levers.
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/CueNames.h"
#include "names/StoryBeat.h"
#include "names/TextNames.h"
#include "objects/features/TalkingNpc.h"
#include "objects/structures/ExtendingBarrier.h"
#include "objects/structures/LeverPanel.h"
#include "progress/ProgressRecord.h"
#include "progress/StorySteps.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shared/GameState.h"
#include "ui/Hud.h"

namespace game::rooms::warden_hall {

// At the lever pose (after his first frame) the hall's character steps this far aside (pixels) and
// resets the levers.
constexpr int LeverPose = 4;
constexpr float StepAside = 64.0f;

// The hall's own scene resets its levers: working them records nothing.
void Setup(Level& level, ProgressRecord&, int) { level.GiveRoomRules<LeverPanel::Rules>().Unrecorded = true; }

void Frame(RoomFrame& f) {
    Level& level = f.Room;
    const int story = f.Record.StoryProgress;
    const auto npc = levelquery::First<TalkingNpc>(level);
    if (story == StoryBeat::WardenHallCleared) {
        if (npc && npc->Frame > 0 && npc->Pose == LeverPose) {
            npc->WaypointPoses[0] = 0;
            npc->Waypoints[0].X += StepAside;
            npc->WaitTimer = 0.0f;
            levelquery::ForEvery<LeverPanel>(level, [](LeverPanel& l) { l.On = false; });
            levelquery::ForEvery<ExtendingBarrier>(level, [](ExtendingBarrier& b) { b.Extended = false; });
            SoundAtCamera(cue::CueSwitchReset);
        }
    } else if (story < StoryBeat::WardenHallCleared && level.Foes.empty()) {
        // Only a story that has not reached this room's beat moves on: its foes come back on
        // every visit, and clearing them again later must not set a further story back.
        story::Take(f.Record, level, StoryBeat::WardenHallCleared, story::InFrame);
        SoundAtCamera(cue::CueFoesCleared);
        GameState::ShowTimedHint();
        if (GameState::HudInstance) GameState::HudInstance->ShowNotification(text::TextFoesCleared, fw::Color::White());
        if (npc) npc->AutoScriptDone = false;
    }
}

}  // namespace game::rooms::warden_hall
