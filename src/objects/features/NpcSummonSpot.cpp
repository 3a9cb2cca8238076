/*
 * Turns the first action press of a grounded player into a new ScriptedNpc in the current level,
 * freezing the player as it does so.
 */
#include "objects/features/NpcSummonSpot.h"

#include <memory>

#include "level/Level.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "objects/features/ScriptedNpc.h"
#include "objects/features/TalkSupport.h"
#include "player/Player.h"
#include "shared/GameState.h"
#include "shared/InputState.h"

namespace game {

NpcSummonSpot::NpcSummonSpot(fw::Vector2 position) {
    Kind = kind::KindNpcSummonSpot;
    Position = position;
    Size = fw::Vector2(64.0f, 64.0f);
    Depth = 55.526f;
}

void NpcSummonSpot::OnTouch(const std::string& axis) {
    Player* p = GameState::PlayerInstance.get();
    // A touch reported on another axis than the horizontal one does nothing.
    if (!p || axis != Player::AxisHorizontal || !p->OnGround) return;
    p->TalkPrompt = talk::PromptUse;
    // Checked after the prompt is set, so the prompt still shows once the spot is used.
    if (!InputState::ActionSpacePressed() || Used) return;
    Used = true;
    GameState::PlaySound(cue::CueVisitorSummon, Position);
    p->Frozen = true;
    p->ResetAbilities();
    auto visitor = std::make_shared<ScriptedNpc>(VisitorPoint());
    visitor->TriggerRadius = VisitorRadius;
    visitor->ScriptId = VisitorScript;
    if (GameState::CurrentLevel) GameState::CurrentLevel->Objects.push_back(visitor);
}

}  // namespace game
