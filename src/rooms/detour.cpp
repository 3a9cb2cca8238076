// The detour through the tunnels: its drone, its far exit and its gates follow the story (who waits there,
// and when, is the level file's, but for Marrow, who waits for the player the foreman sends here).
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/LevelNames.h"
#include "names/StoryBeat.h"
#include "objects/features/ScriptedNpc.h"
#include "objects/features/ShootableNpc.h"
#include "objects/features/TalkingNpc.h"
#include "objects/structures/LevelExitZone.h"
#include "progress/ProgressRecord.h"
#include "progress/StoryTriggers.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shared/GameState.h"

namespace game::rooms::detour {

// The exit zones right of this line (pixels) are the tunnels' far exit.
constexpr float FarExitsPastX = 640.0f;

// Marrow waits a short walk in from the hermit's room's door, on its floor, and speaks as he comes near.
constexpr fw::Vector2 MarrowAt{448.0f, 860.0f};
constexpr int MarrowNearRadius = 100;

void Setup(Level& level, ProgressRecord& p, int) {
    if (p.StoryProgress == StoryBeat::SentThroughTheDetour) {
        auto marrow = std::make_shared<ScriptedNpc>(MarrowAt);
        marrow->ScriptId = story::trigger::SmokeDetourScript;
        marrow->TriggerRadius = MarrowNearRadius;
        level.Objects.push_back(marrow);
    }
    if (!GameState::DevelopmentFlag) return;  // the story's character steps belong to that configuration
    const int progress = p.StoryProgress;
    if (progress > StoryBeat::SentUpTheWatchtower) {
        levelquery::RemoveEvery<ShootableNpc>(level, [](const ShootableNpc&) { return true; });
        levelquery::ForEvery<LevelExitZone>(level, [](LevelExitZone& z) {
            if (z.Position.X > FarExitsPastX) z.TargetLevel = levelname::LevelNameDetourTarget;
        });
    }
    if (progress > StoryBeat::SentBackThroughTheTunnels) OpenGates(level);
}

}  // namespace game::rooms::detour
