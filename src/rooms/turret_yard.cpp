// The turret yard: the keeper's warning, his turret, and the talk once the player comes back past it.
#include <memory>
#include <string>

#include "dialogue/DialogueBoxAlt.h"
#include "dialogue/DialogueScripts.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/StoryBeat.h"
#include "names/TextNames.h"
#include "objects/features/ProjectileTurret.h"
#include "objects/features/TalkingNpc.h"
#include "player/Player.h"
#include "player/PlayerTuning.h"
#include "progress/ProgressRecord.h"
#include "progress/StorySteps.h"
#include "progress/StoryTriggers.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shared/GameState.h"

namespace game::rooms::turret_yard {

// Where the keeper's turret stands (pixels); his warning is spoken from it, his talk reaches this
// far, and the camera holds here while the yard's foes or his warning last.
constexpr fw::Vector2 TurretAt{3000.0f, 512.0f};
constexpr int KeeperReach = 200;
constexpr fw::Vector2 WarningCamera{3200.0f, 360.0f};
// During the warning the player walks back left (pixels a frame) from this line; otherwise he is held
// this far in from the playfield's right edge.
constexpr float WalkBackFromX = 3700.0f;
constexpr float WalkBackSpeed = -3.0f;
constexpr float HeldInFromRight = 300.0f;
// Come back left of this line after the warning, the player hears the keeper send him down the shaft
// (the talk just behind him, at the yard's floor).
constexpr float ComeBackPastX = 3200.0f;
constexpr float SendOffTalkBehind = 4.0f;
constexpr float SendOffTalkY = 512.0f;

constexpr int KeeperScript = 890;  // the yard keeper's own script, which also picks him out

void Setup(Level& level, ProgressRecord& p, int) {
    // A slot saved during the keeper's warning plays it again: passed, the frame step would hold
    // the player at the far end for good.
    const bool warned = p.StoryProgress > StoryBeat::TurretKeeperWarning;
    if (warned) level.Foes.clear();
    auto turret = std::make_shared<ProjectileTurret>(TurretAt);
    if (warned) {
        turret->Enabled = 0;
    } else {
        story::Take(p, level, StoryBeat::TurretKeeperWarning, story::OnArrival);
        if (Player* player = ThePlayer()) player->ControlsLocked = true;
        DialogueScripts::Run(story::trigger::WorkshopGateLampsScript, TurretAt);
    }
    Add(level, turret);
    if (p.StoryProgress > StoryBeat::HiveQueenFightStarted)
        Remove(level, levelquery::FirstWhere<TalkingNpc>(
                          level, [](const TalkingNpc& n) { return n.ScriptIds[0] == KeeperScript; }));
    else if (!p.StoryFlag10)
        levelquery::ForEvery<TalkingNpc>(level, [](TalkingNpc& n) {
            if (n.ScriptIds[0] != KeeperScript) return;
            n.AutoScriptId = KeeperScript;
            n.AutoScriptRadius = KeeperReach;
        });
}

void Frame(RoomFrame& f) {
    Level& level = f.Room;
    Player& p = f.Hero;
    const int story = f.Record.StoryProgress;
    if (story == StoryBeat::TurretKeeperWarning) {
        const DialogueBoxAlt* box = GameState::DialogueBoxAltInstance.get();
        const bool talking = box && !box->Lines.empty();
        if (!level.Foes.empty() || talking) HoldCamera(WarningCamera);
        if (talking && box->Lines[0].Text.find(text::TextTurretWarning) != std::string::npos) {
            if (p.Position.X >= WalkBackFromX) {
                p.Velocity.X = WalkBackSpeed;
                p.ActivityTimer = playertuning::ActivityHoldFrames;
                p.Facing = -1;
            }
        } else {
            p.Position.X = RightEdge(level) - HeldInFromRight;
        }
    } else if (story == StoryBeat::TurretKeeperWarned && p.Position.X < ComeBackPastX) {
        HoldForScene(p, -1);
        DialogueScripts::Run(story::trigger::JammedGateScript,
                             fw::Vector2(p.Position.X - SendOffTalkBehind, SendOffTalkY));
        story::Take(f.Record, level, StoryBeat::SentDownTheShaft, story::InFrame);
    }
}

}  // namespace game::rooms::turret_yard
