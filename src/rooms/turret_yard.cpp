// The turret yard: the keeper's warning, his turret, and the talk once the player comes back past it.
#include <memory>
#include <string>

#include "dialogue/DialogueBoxAlt.h"
#include "dialogue/DialogueScripts.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "objects/features/ProjectileTurret.h"
#include "objects/features/TalkingNpc.h"
#include "player/Player.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shell/MainGame.h"
#include "shell/ProgressRecord.h"
#include "shell/StoryBeat.h"
#include "shell/TextNames.h"

namespace game::rooms::turret_yard {

constexpr int kKeeperScript = 890;  // the yard keeper's own script, which also picks him out

void Setup(Level& level, ProgressRecord& p, int) {
    // A slot saved during the keeper's warning plays it again: passed, the frame step would hold
    // the player at the far end for good.
    const bool warned = p.StoryProgress > StoryBeat::TurretKeeperWarning;
    if (warned) level.Foes.clear();
    auto turret = std::make_shared<ProjectileTurret>(fw::Vector2(3000.0f, 512.0f));
    if (warned) {
        turret->Enabled = 0;
    } else {
        p.StoryProgress = StoryBeat::TurretKeeperWarning;
        if (Player* player = ThePlayer()) player->ControlsLocked = true;
        DialogueScripts::Run(670, fw::Vector2(3000.0f, 512.0f));
    }
    Add(level, turret);
    if (p.StoryProgress > StoryBeat::HiveQueenFightStarted)
        Remove(level, levelquery::FirstWhere<TalkingNpc>(
                          level, [](const TalkingNpc& n) { return n.ScriptIds[0] == kKeeperScript; }));
    else if (!p.StoryFlag10)
        levelquery::ForEvery<TalkingNpc>(level, [](TalkingNpc& n) {
            if (n.ScriptIds[0] != kKeeperScript) return;
            n.AutoScriptId = kKeeperScript;
            n.AutoScriptRadius = 200;
        });
}

void Frame(RoomFrame& f) {
    Level& level = f.Room;
    Player& p = f.Hero;
    int& story = f.Record.StoryProgress;
    if (story == StoryBeat::TurretKeeperWarning) {
        const DialogueBoxAlt* box = MainGame::DialogueBoxAltInstance.get();
        const bool talking = box && !box->Lines.empty();
        if (!level.Foes.empty() || talking) HoldCamera(fw::Vector2(3200.0f, 360.0f));
        if (talking && box->Lines[0].Text.find(text::TextTurretWarning) != std::string::npos) {
            if (p.Position.X >= 3700.0f) {
                p.Velocity.X = -3.0f;
                p.ActivityTimer = 250;
                p.Facing = -1;
            }
        } else {
            p.Position.X = RightEdge(level) - 300.0f;
        }
    } else if (story == StoryBeat::TurretKeeperWarned && p.Position.X < 3200.0f) {
        HoldForScene(p, -1);
        DialogueScripts::Run(671, fw::Vector2(p.Position.X - 4.0f, 512.0f));
        story = StoryBeat::SentDownTheShaft;
    }
}

}  // namespace game::rooms::turret_yard
