/*
 * Starts a dialogue script, either when the player presses the action key while touching the box
 * on the ground or when he comes into a larger area round it. OnTouch and Update each test their
 * own route and both end in Fire, which sets Used, so whichever comes first shuts off the other.
 * Talking stays set from there until Update finds both dialogue boxes empty, and Draw shows the
 * overlay meanwhile.
 */
#include "objects/structures/ScriptTrigger.h"

#include <algorithm>

#include "dialogue/DialogueBox.h"
#include "dialogue/DialogueBoxAlt.h"
#include "dialogue/DialogueScripts.h"
#include "dialogue/SpeechBubble.h"
#include "fw/SpriteBatch.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "player/Player.h"
#include "shared/GameState.h"
#include "shared/InputState.h"

namespace game {

namespace {
namespace script_trigger {
const fw::Vector2 SpriteOffset{0.0f, 32.0f};  // the 96-tall sprite stands above the box
const fw::Vector2 OverlayOffset{20.0f, 12.0f};

// A null box counts as an empty one, here and in the two tests below, so it does not hold a near
// script back.
bool BoxEmpty() { return !GameState::DialogueBoxInstance || GameState::DialogueBoxInstance->Lines.empty(); }
bool AltBoxEmpty() { return !GameState::DialogueBoxAltInstance || GameState::DialogueBoxAltInstance->Lines.empty(); }
bool BubbleEmpty() { return !GameState::SpeechBubbleInstance || GameState::SpeechBubbleInstance->Lines.empty(); }
}  // namespace script_trigger
}  // namespace

ScriptTrigger::ScriptTrigger(fw::Vector2 position) {
    Kind = kind::KindScriptTrigger;
    Texture = LoadSheet(asset::AssetScriptTrigger);
    OverlayTexture = LoadSheet(asset::AssetTriggerOverlay);
    Position = position;
    Size = fw::Vector2(96.0f, 64.0f);
    Depth = RandomDepth(55.0, 1000, 100.0);
}

void ScriptTrigger::OnTouch(const std::string&) {
    Player* p = GameState::PlayerInstance.get();
    if (!p || !p->OnGround || ActionScript < 0 || Used) return;
    p->TalkPrompt = 3;
    if (!InputState::ActionSpacePressed()) return;
    // A setting of 0 runs the fallback and 7 runs script 7; a negative one was turned away above,
    // before the prompt was set.
    Fire(ActionScript == 0 ? FallbackScript : ActionScript);
}

void ScriptTrigger::Fire(int script) {
    Talking = true;
    Used = true;
    if (GameState::PlayerInstance) GameState::PlayerInstance->ResetAbilities();
    DialogueScripts::Run(script, Position);
}

// The area reaches 368 above its top and 132 below it, 200 wide around its middle.
bool ScriptTrigger::NearPlayer() const {
    const Player* p = GameState::PlayerInstance.get();
    if (!p) return false;
    // At Position (1000, 800) the area spans X 948 to 1148 and Y 432 to 932; the 48 is half the
    // box's width.
    const fw::Rectangle area(static_cast<int>(Position.X + 48.0f) - 100, static_cast<int>(Position.Y) - 368, 200, 500);
    const fw::Rectangle body(static_cast<int>(p->Position.X), static_cast<int>(p->Position.Y), 64, 64);
    return area.Intersects(body);
}

void ScriptTrigger::Update(const fw::GameTime& gameTime) {
    Advance(Clock(), BodySheet, FrameMs(gameTime));
    // Tested before Fire, so a near talk begun in this Update is first checked in the next. The
    // speech bubble is left out: it delays a near script but does not keep Talking set.
    if (Talking && script_trigger::BoxEmpty() && script_trigger::AltBoxEmpty()) Talking = false;
    // It waits while anything is being said, then fires if he is still near.
    if (ProximityScript >= 1 && !Used && NearPlayer() && script_trigger::AltBoxEmpty() &&
        script_trigger::BubbleEmpty() && script_trigger::BoxEmpty())
        Fire(ProximityScript);
}

void ScriptTrigger::Draw(fw::SpriteBatch& batch) {
    DrawPreview(batch, Position);
    if (OverlayRow <= 0 || !Talking || !OverlayTexture) return;
    // Rows count from 1 in the setting and from 0 in the sheet: 1 draws row 0, and a setting above
    // OverlayRows draws the last row.
    const int row = std::min(OverlayRow, OverlayRows) - 1;
    DrawFrame(batch, OverlayTexture, OverlaySheet, Position + script_trigger::OverlayOffset, {0, row},
              {.Depth = Depth + 0.1f});
}

void ScriptTrigger::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    if (!Texture) return;
    DrawFrame(batch, Texture, BodySheet, at - script_trigger::SpriteOffset, Frame, {.Depth = Depth});
}

const ObjectPropertyList& ScriptTrigger::FileProperties() {
    static const ObjectPropertyList Properties{{
        ObjectProperty::Of(&ScriptTrigger::ActionScript)
            .File(key::KeyTriggerScript, Stored::Int)
            .Held(fw::Keys::N, objectfile::ScriptNumberKeys)
            .Shows(panel::Line1, "Action script: "),
        ObjectProperty::Of(&ScriptTrigger::ProximityScript)
            .File(key::KeyTriggerProximityScript, Stored::Int)
            .Held(fw::Keys::M, objectfile::ScriptNumberKeys)
            .Shows(panel::Line2, "Near script: "),
        ObjectProperty::Of(&ScriptTrigger::OverlayRow)
            .File(key::KeyTriggerStyle, Stored::Int)
            .Held(fw::Keys::B, objectfile::ScriptNumberKeys)
            .Shows(panel::Line3, "Icon: "),
    }};
    return Properties;
}

}  // namespace game
