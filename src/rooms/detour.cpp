// The detour through the tunnels: who waits there, and where its far exit leads, follow the story. While the
// story is at the lift, Tally's talk there marks the workshop (the map's mark at story 6).
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/LevelNames.h"
#include "names/StoryBeat.h"
#include "objects/features/ShootableNpc.h"
#include "objects/features/TalkingNpc.h"
#include "objects/structures/LevelExitZone.h"
#include "progress/ProgressRecord.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shared/GameState.h"

namespace game::rooms::detour {

// The exit zones right of this line (pixels) are the tunnels' far exit.
constexpr float kFarExitsPastX = 640.0f;

constexpr int kTallyLook = 15;
constexpr int kTallyAtTheLiftScript = 77;
constexpr int kTallyAtDawnScript = 1018;

void Setup(Level& level, ProgressRecord& p, int) {
    if (!GameState::DevelopmentFlag) return;  // the story's character steps belong to that configuration
    const int progress = p.StoryProgress;
    if (progress > StoryBeat::SentUpTheWatchtower) {
        levelquery::RemoveEvery<ShootableNpc>(level, [](const ShootableNpc&) { return true; });
        levelquery::ForEvery<LevelExitZone>(level, [](LevelExitZone& z) {
            if (z.Position.X > kFarExitsPastX) z.TargetLevel = levelname::LevelNameDetourTarget;
        });
    }
    if (progress == StoryBeat::MountainShook) {
        levelquery::ForEvery<TalkingNpc>(level, [](TalkingNpc& n) {
            if (n.Look == kTallyLook) {
                n.AutoScriptId = 0;
                n.ScriptCount = 1;
                n.ScriptIds[0] = kTallyAtDawnScript;
            } else if (n.Look == 13) {
                // His talk after the scene is the scene again: his early talk would open the first gate anew.
                n.AutoScriptId = 1002;
                n.ScriptCount = 1;
                n.ScriptIds[0] = 1002;
            }
        });
    } else if (progress == StoryBeat::SentBackThroughTheTunnels) {
        levelquery::RemoveEvery<TalkingNpc>(level, [](const TalkingNpc& n) { return n.Look == 15; });
    } else if (progress < StoryBeat::CraftBoarded) {
        levelquery::RemoveEvery<TalkingNpc>(level, [](const TalkingNpc& n) { return n.Look == 13; });
        if (progress >= StoryBeat::WardenHallCleared && progress <= StoryBeat::SentToTheLaunchPad)
            levelquery::ForEvery<TalkingNpc>(level, [](TalkingNpc& n) {
                if (n.Look != kTallyLook) return;
                n.ScriptCount = 1;
                n.ScriptIds[0] = kTallyAtTheLiftScript;
            });
    } else {
        levelquery::RemoveEvery<TalkingNpc>(level, [](const TalkingNpc& n) { return LooksAny(n, {13, 15}); });
    }
    if (progress > StoryBeat::SentBackThroughTheTunnels) OpenGates(level);
}

}  // namespace game::rooms::detour
