#include "objects/features/NpcSummonSpot.h"

#include <memory>

#include "level/KindNames.h"
#include "level/Level.h"
#include "objects/features/ScriptedNpc.h"
#include "objects/features/TalkSupport.h"
#include "player/Player.h"
#include "shell/CueNames.h"
#include "shell/InputState.h"
#include "shell/MainGame.h"

namespace game {

NpcSummonSpot::NpcSummonSpot(fw::Vector2 position) {
    Kind = kind::KindNpcSummonSpot;
    Position = position;
    Size = fw::Vector2(64.0f, 64.0f);
    Depth = 55.526f;
}

void NpcSummonSpot::OnTouch(const std::string& axis) {
    Player* p = MainGame::PlayerInstance.get();
    if (!p || axis != Player::AxisHorizontal || !p->OnGround) return;
    p->TalkPrompt = talk::PromptUse;
    if (!InputState::ActionSpacePressed() || Used) return;
    Used = true;
    MainGame::PlaySound(cue::CueVisitorSummon, Position);
    p->Frozen = true;
    p->ResetAbilities();
    auto visitor = std::make_shared<ScriptedNpc>(VisitorPoint());
    visitor->TriggerRadius = VisitorRadius;
    visitor->ScriptId = VisitorScript;
    if (MainGame::CurrentLevel) MainGame::CurrentLevel->Objects.push_back(visitor);
}

}  // namespace game
