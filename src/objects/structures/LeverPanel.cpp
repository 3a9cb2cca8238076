/*
 * A lever the player works with the action key to toggle a channel of the current level. A press
 * flips On and toggles the channel within the same touch, while Update brings the handle after it
 * over the following frames. The room's rules, asked at each use, decide whether the change is
 * recorded and whether a lever put off springs back on. Pose and glow follow the handle's frame,
 * the channel light follows On.
 */
#include "objects/structures/LeverPanel.h"

#include <algorithm>

#include "combat/EffectSupport.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "level/Level.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "objects/SwitchChannel.h"
#include "player/Player.h"
#include "progress/ItemRecord.h"
#include "progress/ProgressRecord.h"
#include "shared/GameState.h"
#include "shared/InputState.h"
#include "shared/RoomRulesHere.h"

namespace game {

namespace {}  // namespace

LeverPanel::LeverPanel(fw::Vector2 position) {
    Kind = kind::KindLeverPanel;
    Texture = LoadSheet(asset::AssetLeverHandle);
    PanelTexture = LoadSheet(asset::AssetLeverPanel);
    LightTexture = LoadSheet(asset::AssetLeverLights);
    Position = position;
    Size = fw::Vector2(64.0f, 64.0f);
    Depth = 58.526f;
}

bool LeverPanel::RestoreSavedState(const ProgressRecord& progress, const std::string& levelName) {
    // With no record for this level and position On keeps the value it had. The handle is not set
    // here: later updates run it to the rest that matches On.
    if (const ItemRecord* r = ItemRecord::LastMatch(progress.SwitchStates, levelName, Position))
        On = ItemRecord::ParseState(r->Tag);
    return true;
}

void LeverPanel::OnTouch(const std::string& axis) {
    Player* p = GameState::PlayerInstance.get();
    if (!p || axis != Player::AxisHorizontal || !p->OnGround) return;
    p->TalkPrompt = 1;
    if (!InputState::ActionSpacePressed()) return;
    Work();
    p->PoseTimer = 1.0f;  // the lever pose
    p->ResetAbilities();
    const Level* level = GameState::CurrentLevel.get();
    // The lever has flipped by now; without a level no channel follows it.
    if (!level) return;
    switchchannel::Toggle(*level, Channel);
    if (!RoomRulesHere<Rules>().Unrecorded) switchchannel::Record(*level);
}

// Flips the lever with its cue.
void LeverPanel::Work() {
    On = !On;
    if (On) {
        GameState::PlaySound(cue::CueSwitchSet, Position);
        return;
    }
    // A springing lever sounds when put off only on channels 0 to SpringCueChannels - 1; on others
    // it goes off silently.
    if (!RoomRulesHere<Rules>().SpringBack)
        GameState::PlaySound(cue::CueSwitchReset, Position);
    else if (Channel >= 0 && Channel < SpringCueChannels)
        GameState::PlaySound(cue::CueLeverSpring, Position);
}

// The handle runs one way round and stops at the rest On asks for: put off at frame 4, it passes
// 5, 0, 1 and 2 before it stops at 3.
void LeverPanel::Update(const fw::GameTime& gameTime) {
    const float ms = static_cast<float>(FrameMs(gameTime));
    Advance(Clock(), LightSheet, ms);
    // Off runs the handle 0, 1, 2, 3; on runs 3, 4, 5, 0.
    if ((On && Handle.Frame > OnRest) || (!On && Handle.Frame != OffRest)) Advance(Handle, HandleSheet, ms);
    // Tested after the handle's step, so the spring acts in the very update that reaches the off
    // rest. It sets On without Work or Toggle: no cue plays here and the channel keeps what the
    // press gave it.
    if (RoomRulesHere<Rules>().SpringBack && !On && Handle.Frame == OffRest) {
        On = true;
        Show(Clock(), 0);
    }
}

void LeverPanel::Draw(fw::SpriteBatch& batch) { DrawAt(batch, Position, Handle.Frame); }

void LeverPanel::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) { DrawAt(batch, at, OnRest); }

// Handle, panel behind it, and the channel light in front.
void LeverPanel::DrawAt(fw::SpriteBatch& batch, fw::Vector2 at, int handleFrame) const {
    // One missing sheet leaves the whole lever undrawn, not just its own part.
    if (!Texture || !PanelTexture || !LightTexture) return;
    DrawFrame(batch, Texture, HandleSheet, at, handleFrame, {.Depth = Depth});
    DrawFrame(batch, PanelTexture, PanelSheet, at + fw::Vector2(36.0f, 12.0f), 0, {.Depth = Depth - 0.1f});
    // A channel beyond either end takes the nearest column: -1 counts as 0 and starts at pixel 0.
    const int pair = std::clamp(Channel, 0, ChannelColumns - 1) * 8;  // sheet pixels
    DrawFrame(batch, LightTexture, LightSheet.WithFirst({pair, 0}), at + fw::Vector2(48.0f, 12.0f), On ? Frame : 0,
              {.Depth = Depth + 0.1f});
}

// Its lights glow while the handle rests in its on position.
void LeverPanel::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    // The handle decides, not On: a lever just put on stays dark until its handle has run 3, 4, 5
    // and back to 0.
    if (Handle.Frame != 0) return;
    const fw::Vector2 at = Position + fw::Vector2(40.0f, 0.0f);
    DrawFrame(batch, renderer.LeverGlowA, WholePicture, at, 0, {.Colour = fx::GlowWhite(255), .Depth = 0.0f});
    DrawFrame(batch, renderer.LeverGlowB, WholePicture, at, 0, {.Colour = fx::GlowWhite(255), .Depth = 0.0f});
}

const ObjectPropertyList& LeverPanel::FileProperties() {
    static const ObjectPropertyList Properties{{
        ObjectProperty::Of(&LeverPanel::Channel)
            .File(key::KeyLeverChannel, Stored::Int)
            .Held(fw::Keys::N, objectfile::ChannelKeys)
            .Shows(panel::Line1, "Channel: "),
        ObjectProperty::Of(&LeverPanel::On)
            .File(key::KeyLeverOn, Stored::Bool)
            .Pressed(fw::Keys::F, edit::Toggle())
            .Shows(panel::Line4, "On: "),
    }};
    return Properties;
}

}  // namespace game
