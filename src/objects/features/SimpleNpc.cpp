/*
 * Starts dialogue in two ways: Update runs the proximity script, and OnTouch shows the prompt and
 * lets Talk run the next entry of ScriptIds. Both set Talking, which holds off either way until
 * Update finds the text boxes empty. TalkCooldown is set when the proximity script starts and is
 * passed to the gate in OnTouch. Both ways hand TalkPosition to the script runner.
 */
#include "objects/features/SimpleNpc.h"

#include "dialogue/DialogueScripts.h"
#include "dialogue/ScriptSteps.h"
#include "fw/SpriteBatch.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "objects/features/TalkSupport.h"
#include "player/Player.h"
#include "progress/Achievements.h"
#include "shared/GameState.h"
#include "shared/InputState.h"

namespace game {

namespace {
namespace simple_npc {
constexpr SpriteSheet SpotMarker = PlainBox(64, 64);  // the texture's corner at the world's scale
}  // namespace simple_npc
}  // namespace

// The talk point starts on the spot itself, so scripts get the spot's place until another point is
// set.
SimpleNpc::SimpleNpc(fw::Vector2 position) : TalkPosition(position) {
    Kind = kind::KindSimpleNpc;
    Position = position;
    Size = {64.0f, 64.0f};
    Depth = RandomDepth(65.0, 100, 100.0);
    Texture = LoadSheet(asset::AssetSimpleNpcMarker);
}

void SimpleNpc::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, simple_npc::SpotMarker, at, 0, {.Depth = Depth});
}

void SimpleNpc::DrawEditorMarks(fw::SpriteBatch& batch) {
    DrawFrame(batch, Texture, simple_npc::SpotMarker, Position, 0, {.Depth = Depth});
    DrawFrame(batch, Texture, simple_npc::SpotMarker, TalkPosition, 0,
              {.Colour = fw::Color(255, 105, 180, 255), .Depth = Depth});
}

void SimpleNpc::Update(const fw::GameTime& gameTime) {
    // Counted before the Talking test, so the cooldown also runs down while its dialogue is open.
    if (TalkCooldown > 0.0f) TalkCooldown -= static_cast<float>(FrameMs(gameTime));
    if (Talking) {
        // The update that clears Talking returns as well, so a proximity script can start on the
        // next update at the earliest.
        if (talk::BoxesEmpty(true)) Talking = false;
        return;
    }
    // These cheap tests come before the square around the spot is measured against the player.
    if (AutoScriptId == 0 || AutoScriptDone || !talk::NothingShowing()) return;
    if (!talk::PlayerBoxTouches(talk::ProximitySquare(Position, AutoScriptRadius))) return;
    GameState::PlayerInstance->ResetAbilities();
    Talking = true;
    // Nothing here clears this flag again, so walking out of the radius and back does not repeat
    // the script.
    AutoScriptDone = true;
    TalkCooldown = talk::CooldownMs;
    DialogueScripts::Run(AutoScriptId, TalkPosition);
}

void SimpleNpc::OnTouch(const std::string& axis) {
    // ScriptCount leaves the proximity script out: a spot that has only that one shows no prompt.
    if (!talk::TalkGate(axis, TalkCooldown) || Talking || ScriptCount < 1) return;
    GameState::PlayerInstance->TalkPrompt = talk::PromptTalk;
    if (InputState::ActionSpacePressed()) Talk();
}

// The count is tested first, so an unused first entry is not looked up as a script.
bool SimpleNpc::IsSignpost() const { return ScriptCount >= 1 && scripts::IsSignpost(ScriptIds[0]); }

void SimpleNpc::Talk() {
    if (GameState::AchievementsInstance) GameState::AchievementsInstance->Check(Achievement::Talked100Times);
    if (GameState::PlayerInstance) GameState::PlayerInstance->ResetAbilities();
    Talking = true;
    const int count = talk::UsableCount(ScriptCount, MaxScripts);
    // Brings an index outside the usable entries back to the first before it is used to read the
    // array.
    if (ScriptIndex < 0 || ScriptIndex >= count) ScriptIndex = 0;
    DialogueScripts::Run(ScriptIds[static_cast<size_t>(ScriptIndex)], TalkPosition);
    // Steps round the list: with three scripts the index goes 0, 1, 2, and then 2 + 1 > 2 takes it
    // back to 0. A single script repeats.
    ScriptIndex = ScriptIndex + 1 > count - 1 ? 0 : ScriptIndex + 1;
}

const ObjectPropertyList& SimpleNpc::FileProperties() {
    using namespace key;
    static const ObjectPropertyList Properties = [] {
        ObjectPropertyList list{objectfile::CharacterScripts<SimpleNpc>(
            {KeySimpleScriptCount,
             KeySimpleProximityScript,
             {KeySimpleScript1, KeySimpleScript2, KeySimpleScript3, KeySimpleScript4, KeySimpleScript5}},
            {panel::Line7 - panel::HalfLine, panel::Line7, panel::HalfLine}, objectfile::ScriptIdKeys)};
        list.Values.push_back(ObjectProperty::Of(&SimpleNpc::TalkPosition)
                                  .File(KeySimpleAnchorX, KeySimpleAnchorY, Stored::Whole)
                                  .Held(fw::Keys::Q, edit::NudgedPoint())
                                  .ShowsText(panel::Line1 + panel::HalfLine, "Talk point: Q"));
        list.Values.push_back(objectfile::NearRadius<SimpleNpc>(KeySimpleProximityRange));
        using K = fw::Keys;
        // Comes after both push_back calls because it works on the list as it stands; a value
        // added later would miss it.
        TryLettersInOrder(list.Values, {K::T, K::Y, K::H, K::I, K::O, K::P, K::X, K::Q, K::B});
        return list;
    }();
    return Properties;
}

}  // namespace game
