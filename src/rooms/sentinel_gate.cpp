// The sentinel gate: the sentinel walks off through its door, then talks by the gate; late in the story its
// lights are out.
#include <algorithm>
#include <memory>

#include "dialogue/DialogueScripts.h"
#include "enemies/Enemy.h"
#include "enemies/bosses/GateBossB.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "level/SceneryProp.h"
#include "objects/features/SimpleNpc.h"
#include "objects/features/TalkingNpc.h"
#include "objects/structures/SlidingDoor.h"
#include "player/Player.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shell/CueNames.h"
#include "shell/ProgressRecord.h"
#include "shell/StoryBeat.h"

namespace game::rooms::sentinel_gate {

bool Inside(fw::Vector2 at, float left, float right, float top, float bottom) {
    return left < at.X && at.X < right && top < at.Y && at.Y < bottom;
}

void Setup(Level& level, ProgressRecord& p, int) {
    if (p.StoryProgress == StoryBeat::AtTheSentinelGate || p.StoryProgress == StoryBeat::SentinelTalkStarted)
        p.StoryProgress = StoryBeat::SentinelWalkedAway;
    if (p.StoryProgress < StoryBeat::AtTheSentinelGate) {
        p.StoryProgress = StoryBeat::AtTheSentinelGate;
        if (Player* player = ThePlayer()) player->ControlsLocked = true;
        auto boss = std::make_shared<GateBossB>(fw::Vector2(628.0f, 464.0f));
        AddFoe(level, boss);
        DialogueScripts::Run(666, boss->Position + fw::Vector2(-64.0f, -64.0f));
    } else if (p.StoryProgress > StoryBeat::GateBossDefeated) {
        auto& scenery = level.Scenery;
        scenery.erase(std::remove_if(scenery.begin(), scenery.end(),
                                     [](const std::shared_ptr<SceneryProp>& prop) {
                                         return prop && (Inside(prop->Position, 860.0f, 905.0f, 260.0f, 300.0f) ||
                                                         Inside(prop->Position, 1115.0f, 1160.0f, 260.0f, 305.0f));
                                     }),
                      scenery.end());
        levelquery::RemoveEvery<SimpleNpc>(level, [](const SimpleNpc&) { return true; });
    }
    if (p.StoryProgress != StoryBeat::ReactorPowered)
        levelquery::RemoveEvery<TalkingNpc>(level, [](const TalkingNpc& n) { return LooksAny(n, {15, 13}); });
}

void Frame(RoomFrame& f) {
    Level& level = f.Room;
    Player& p = f.Hero;
    int& story = f.Record.StoryProgress;
    if (story == StoryBeat::AtTheSentinelGate) {
        p.Position.X = static_cast<float>(level.PlayfieldColumn * Level::CellSize + 64);
        if (!level.Foes.empty()) {
            const fw::Vector2 foe = level.Foes[0]->Position;
            HoldCamera(foe + fw::Vector2(288.0f, 0.0f));
            if (foe.X < RightEdge(level) - 350.0f) {
                if (const auto door = levelquery::First<SlidingDoor>(level)) door->Size.Y = 0.0f;
            } else {
                levelquery::ForEvery<SlidingDoor>(level, [](SlidingDoor& d) {
                    if (d.Size.Y == 16.0f) SoundAtCamera(cue::CueSwitchSet);
                });
            }
        }
    } else if (story == StoryBeat::SentinelWalkedAway) {
        p.CameraOffset.X = 0.0f;
        if (p.Position.X >= 690.0f) {
            HoldForScene(p, 1);
            DialogueScripts::Run(667, fw::Vector2(754.0f, 448.0f));
            story = StoryBeat::SentinelTalkStarted;
        }
    } else if (story == StoryBeat::SentinelTalkStarted) {
        HoldCamera(fw::Vector2(808.0f, 360.0f));
    }
}

}  // namespace game::rooms::sentinel_gate
