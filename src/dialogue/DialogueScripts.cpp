#include "dialogue/DialogueScripts.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "dialogue/DialogueBox.h"
#include "dialogue/ScriptSteps.h"
#include "dialogue/ScriptTexts.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace dialoguescripts {

constexpr float StandAside = 80.0f;       // the player stops this far beside the script point
constexpr float DropArrivalWalk = 64.0f;  // the arrival walks this far right

const DialogueScripts::VariantWords StandardWords{
    text::VariantNameA,
    {text::VariantWord1A, text::VariantWord2A, text::VariantWord3A, text::VariantWord4A, text::VariantWord5A}};
const DialogueScripts::VariantWords OtherWords{
    text::VariantNameB,
    {text::VariantWord1B, text::VariantWord2B, text::VariantWord3B, text::VariantWord4B, text::VariantWord5B}};

// The player ends beside the script point on the side he came from, facing it.
void PlacePlayer(int id, fw::Vector2 at) {
    Player* p = GameState::PlayerInstance.get();
    if (!p) return;
    if (id == DialogueScripts::DropArrival) {
        p->StandPoint = p->Position + fw::Vector2(DropArrivalWalk, 0.0f);
        return;
    }
    const int facing = p->Position.X > at.X ? -1 : 1;
    p->StandPoint = fw::Vector2(at.X - static_cast<float>(facing) * StandAside, at.Y);
    p->Facing = facing;
    p->ScriptFacing = facing;
}

}  // namespace dialoguescripts
}  // namespace

// The last run's statics of the shared-state list (the application's reset puts them back).
#define DIALOGUE_SCRIPT_STATE(Type, Name, ...) decltype(DialogueScripts::Name) DialogueScripts::Name{__VA_ARGS__};
#include "shared/SharedStateList.h"

const DialogueScripts::VariantWords& DialogueScripts::Words() {
    return GameState::CharacterVariant ? dialoguescripts::StandardWords : dialoguescripts::OtherWords;
}

void DialogueScripts::SignPlayerLine(std::string& speaker, std::string& text) {
    const std::string standard = text::SpeakerPlayer;
    if (speaker != standard) return;
    const std::string chosen = std::string(Words().Name) + ": ";
    if (text.compare(0, standard.size(), standard) == 0) text = chosen + text.substr(standard.size());
    speaker = chosen;
}

void DialogueScripts::Run(int scriptId, fw::Vector2 at) {
    LastScriptId = scriptId;
    LastPosition = at;
    ++RunCount;
    dialoguescripts::PlacePlayer(scriptId, at);
    if (const scripts::Entry* script = scripts::FindScript(scriptId)) script->Body(scripts::Context{scriptId, at});
}

}  // namespace game
