// The sentinel gate: the sentinel walks off through its door, then talks by the gate; late in the story its
// lights are out and its simple characters gone (its signposts stay).
#include <algorithm>
#include <memory>

#include "dialogue/DialogueScripts.h"
#include "enemies/Enemy.h"
#include "enemies/bosses/GateBossB.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "level/SceneryProp.h"
#include "names/CueNames.h"
#include "names/StoryBeat.h"
#include "objects/features/SimpleNpc.h"
#include "objects/features/TalkingNpc.h"
#include "objects/structures/SlidingDoor.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "progress/StorySteps.h"
#include "progress/StoryTriggers.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"

namespace game::rooms::sentinel_gate {

// Where the sentinel starts (pixels); his walk-off talk stands this far from him.
constexpr fw::Vector2 SentinelAt{628.0f, 464.0f};
constexpr fw::Vector2 WalkOffTalkFromSentinel{-64.0f, -64.0f};
constexpr int WalkOffScript = 666;
// While he walks off, the player is held this far in from the playfield's left edge and the camera
// follows this far right of the sentinel; once he is this far short of the right edge his door
// opens (its height 0), and it sounds as it closes to its last step.
constexpr int HeldInFromLeft = 64;
constexpr fw::Vector2 CameraFromSentinel{288.0f, 0.0f};
constexpr float DoorOpensInFromRight = 350.0f;
constexpr float DoorOpen = 0.0f;
constexpr float DoorClosing = 16.0f;
// Come this far after, the player hears the gate's talk at its spot, the camera held on the gate.
constexpr float GateTalkFromX = 690.0f;
constexpr fw::Vector2 GateTalkAt{754.0f, 448.0f};
constexpr fw::Vector2 GateTalkCamera{808.0f, 360.0f};
// Late in the story the gate's two lights (the props within these boxes) are out.
struct Box {
    float Left, Right, Top, Bottom;
};
constexpr Box LeftLights{860.0f, 905.0f, 260.0f, 300.0f};
constexpr Box RightLights{1115.0f, 1160.0f, 260.0f, 305.0f};

bool Inside(fw::Vector2 at, const Box& box) {
    return box.Left < at.X && at.X < box.Right && box.Top < at.Y && at.Y < box.Bottom;
}

void Setup(Level& level, ProgressRecord& p, int) {
    if (p.StoryProgress == StoryBeat::AtTheSentinelGate || p.StoryProgress == StoryBeat::SentinelTalkStarted)
        story::Take(p, level, StoryBeat::SentinelWalkedAway, story::OnArrival);
    if (p.StoryProgress < StoryBeat::AtTheSentinelGate) {
        story::Take(p, level, StoryBeat::AtTheSentinelGate, story::OnArrival);
        if (Player* player = ThePlayer()) player->ControlsLocked = true;
        auto boss = std::make_shared<GateBossB>(SentinelAt);
        AddFoe(level, boss);
        DialogueScripts::Run(WalkOffScript, boss->Position + WalkOffTalkFromSentinel);
    } else if (p.StoryProgress > StoryBeat::GateBossDefeated) {
        auto& scenery = level.Scenery;
        scenery.erase(std::remove_if(scenery.begin(), scenery.end(),
                                     [](const std::shared_ptr<SceneryProp>& prop) {
                                         return prop && (Inside(prop->Position, LeftLights) ||
                                                         Inside(prop->Position, RightLights));
                                     }),
                      scenery.end());
        levelquery::RemoveEvery<SimpleNpc>(level, [](const SimpleNpc& n) { return !n.IsSignpost(); });
    }
}

void Frame(RoomFrame& f) {
    Level& level = f.Room;
    Player& p = f.Hero;
    const int story = f.Record.StoryProgress;
    if (story == StoryBeat::AtTheSentinelGate) {
        p.Position.X = static_cast<float>(level.PlayfieldColumn * Level::CellSize + HeldInFromLeft);
        if (!level.Foes.empty()) {
            const fw::Vector2 foe = level.Foes[0]->Position;
            HoldCamera(foe + CameraFromSentinel);
            if (foe.X < RightEdge(level) - DoorOpensInFromRight) {
                if (const auto door = levelquery::First<SlidingDoor>(level)) door->Size.Y = DoorOpen;
            } else {
                levelquery::ForEvery<SlidingDoor>(level, [](SlidingDoor& d) {
                    if (d.Size.Y == DoorClosing) SoundAtCamera(cue::CueSwitchSet);
                });
            }
        }
    } else if (story == StoryBeat::SentinelWalkedAway) {
        p.CameraOffset.X = 0.0f;  // no look-ahead
        if (p.Position.X >= GateTalkFromX) {
            HoldForScene(p, 1);
            DialogueScripts::Run(story::trigger::RopeDropScript, GateTalkAt);
            story::Take(f.Record, level, StoryBeat::SentinelTalkStarted, story::InFrame);
        }
    } else if (story == StoryBeat::SentinelTalkStarted) {
        HoldCamera(GateTalkCamera);
    }
}

}  // namespace game::rooms::sentinel_gate
