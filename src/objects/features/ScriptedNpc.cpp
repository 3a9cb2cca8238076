/*
 * Runs a visitor whose phase is told by Present and Frame together: Frame is -1 while hidden, 0 to
 * 5 while appearing or vanishing, and 6 while it hovers. Update picks the present or the absent
 * step from Present; both move the same clock, one forwards and the other backwards, and Draw and
 * DrawGlow choose their sheet from Frame alone. The absent step watches for the player and hands
 * over to ShowUp, which starts the script. The present step ends the visit once the dialogue boxes
 * are empty.
 */
#include "objects/features/ScriptedNpc.h"

#include "combat/EffectSupport.h"
#include "dialogue/DialogueScripts.h"
#include "fw/Cue.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "objects/features/TalkSupport.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace scripted_npc {
// Half of the 64-unit Size, so a visitor at (320, 200) hands its script (288, 168).
const fw::Vector2 VisitorScriptOffset(-32.0f, -32.0f);  // the point its script is handed
}  // namespace scripted_npc
}  // namespace

ScriptedNpc::ScriptedNpc(fw::Vector2 position) {
    Kind = kind::KindScriptedNpc;
    Position = position;
    Size = {64.0f, 64.0f};
    Depth = RandomDepth(65.0, 100, 100.0);
    Show(Clock(), Hidden);
    BaseY = static_cast<int>(position.Y);
    Texture = LoadSheet(asset::AssetScriptedNpcBody);
    GlowSheet = LoadSheet(asset::AssetScriptedNpcGlow);
    AppearSheet = LoadSheet(asset::AssetScriptedNpcAppear);
    GlowAppearSheet = LoadSheet(asset::AssetScriptedNpcAppearGlow);
}

void ScriptedNpc::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, Cells, at, 0, {.Depth = Depth});
}

void ScriptedNpc::Draw(fw::SpriteBatch& batch) {
    // Dropping the fraction turns the 0.1 steps of the bob into whole units on screen: 199.9 and
    // 199.1 are both drawn at 199.
    const fw::Vector2 at(static_cast<float>(static_cast<int>(Position.X)),
                         static_cast<float>(static_cast<int>(Position.Y)));
    if (Frame <= Hidden) return;
    if (Frame < Shown)
        DrawFrame(batch, AppearSheet, Cells, at, Frame, {.Depth = Depth});
    else
        DrawFrame(batch, Texture, Cells, at, 0, {.Depth = Depth});
}

// The visitor's cell, present or not.
void ScriptedNpc::DrawEditorMarks(fw::SpriteBatch& batch) {
    const fw::Vector2 at(static_cast<float>(static_cast<int>(Position.X)),
                         static_cast<float>(static_cast<int>(Position.Y)));
    DrawFrame(batch, Texture, Cells, at, 0, {.Depth = Depth});
}

void ScriptedNpc::Update(const fw::GameTime& gameTime) {
    if (Present)
        WhilePresent(FrameMs(gameTime));
    else
        WhileAbsent(FrameMs(gameTime));
}

void ScriptedNpc::WhilePresent(int ms) {
    if (Frame < Shown) {
        // Advance is tested as well as the frame, so the cue plays on the step into frame 1 and
        // not on the updates that stay there.
        if (Advance(Clock(), Cells, ms) && Frame == 1) GameState::PlaySound(cue::CueVisitorAppear, Position);
    } else {
        Position.Y += BobSpeed;
        const float top = static_cast<float>(BaseY + BobRange);
        const float bottom = static_cast<float>(BaseY - BobRange);
        // The clamp comes with the turn, so the hover keeps to BaseY plus or minus 4: placed at
        // 200, it moves between 196 and 204.
        if (Position.Y > top) {
            Position.Y = top;
            BobSpeed = -BobStep;
        }
        if (Position.Y < bottom) {
            Position.Y = bottom;
            BobSpeed = BobStep;
        }
    }
    // Tested during the appearance too: if the boxes are empty then, the clock jumps to Shown and
    // the vanishing starts from the full figure.
    if (talk::BoxesEmpty(true)) {
        Present = false;
        Restart(Clock(), Shown);
    }
    // GlowAlpha starts at 1 with a step of -1, so the first pass gives 0, which is lifted to 50
    // and turned upwards. From then on it moves by one an update between 50 and 255.
    GlowAlpha += GlowStep;
    if (GlowAlpha > GlowMax) {
        GlowAlpha = GlowMax;
        GlowStep = -1;
    } else if (GlowAlpha < GlowMin) {
        GlowAlpha = GlowMin;
        GlowStep = 1;
    }
}

void ScriptedNpc::WhileAbsent(int ms) {
    // The cue marks the first step back, from 6 to 5. At Hidden the first test fails, which leaves
    // the clock at rest.
    if (Frame > Hidden && Advance(Clock(), Cells.Animation.Reversed(), ms) && Frame == Shown - 1)
        GameState::PlaySound(cue::CueVisitorAppear, Position);
    if (ScriptId == 0 || ScriptDone || !talk::NothingShowing()) return;
    if (talk::PlayerBoxTouches(talk::ProximitySquare(Position, TriggerRadius))) ShowUp();
}

void ScriptedNpc::ShowUp() {
    Show(Clock(), 0);
    // Both flags are set before the script runs, so a dialogue action that changes Present has the
    // last word.
    ScriptDone = true;
    Present = true;
    Player* p = GameState::PlayerInstance.get();
    p->ResetAbilities();
    DialogueScripts::Run(ScriptId, Position + scripted_npc::VisitorScriptOffset);
    // Its arrival silences a running power-up's song, and the power-up with it.
    const std::shared_ptr<fw::Cue> loop = GameState::LoopingCue;
    // The local copy shares ownership, so the cue outlives any change to the global pointer here.
    // With no song playing, the power-up is left alone.
    if (!loop || !loop->IsPlaying()) return;
    loop->Stop(true);
    Restart(p->EnergyBoost, 0);
    p->EndPowerUp();
}

// While it appears, its appearing frames shine whole; then its glow pulses with its alpha. The glow
// sheet of the appearance holds its six frames only, so the pulse starts with the shown frame.
void ScriptedNpc::DrawGlow(fw::SpriteBatch& batch, const GlowTextures&) {
    if (Frame <= Hidden) return;
    if (Frame < Shown)
        DrawFrame(batch, GlowAppearSheet, Cells, Position, Frame, {.Depth = 1.0f});
    else
        DrawFrame(batch, GlowSheet, Cells, Position, 0, {.Colour = fx::GlowWhite(GlowAlpha), .Depth = 1.0f});
}

namespace {
namespace scripted_npc {
constexpr int TriggerRadiusStep = 10;
}  // namespace scripted_npc
}  // namespace

const ObjectPropertyList& ScriptedNpc::FileProperties() {
    // Built once, on the first call; the entries refer to members, not to an object, so one list
    // serves every visitor.
    static const ObjectPropertyList Properties{{
        ObjectProperty::Of(&ScriptedNpc::ScriptId)
            .File(key::KeyScriptedScript, Stored::Int)
            .Held(fw::Keys::X, objectfile::ScriptIdKeys)
            .Shows(panel::NearScriptLine, "Near script: "),
        ObjectProperty::Of(&ScriptedNpc::TriggerRadius)
            .File(key::KeyScriptedRange, Stored::Held, 0, objectfile::MaxExtent)
            .Held(fw::Keys::R, edit::UpDown(scripted_npc::TriggerRadiusStep))
            .TriedFirst()
            .Shows(panel::NearRadiusLine, "Near radius: "),
    }};
    return Properties;
}

}  // namespace game
