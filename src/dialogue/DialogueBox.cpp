#include "dialogue/DialogueBox.h"

#include <algorithm>
#include <utility>

#include "dialogue/DialogueBoxSteps.h"
#include "dialogue/DialogueDraw.h"
#include "dialogue/DialogueScripts.h"
#include "dialogue/DialogueTuning.h"
#include "dialogue/Typewriter.h"
#include "fw/ContentManager.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "player/Player.h"
#include "shared/Camera.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"
#include "shared/InputState.h"

namespace game {

namespace tune = dialoguetuning;

DialogueBox::DialogueBox() : Fade(tune::FadeClosed), TextOffset(tune::StartOffsetX, tune::StartOffsetY) {
    if (GameState::Content) TailTexture = GameState::Content->LoadTexture(asset::AssetDialogueTail);
}

void DialogueBox::AddLine(const std::string& speaker, const std::string& text, fw::Vector2 anchor, fw::Vector2 listener,
                          bool flag) {
    Append({speaker, text, anchor, listener, flag, DialogueLine::NoAction});
}

void DialogueBox::AddActionLine(const std::string& speaker, const std::string& text, int action, fw::Vector2 anchor,
                                fw::Vector2 listener) {
    Append({speaker, text, anchor, listener, false, action});
}

void DialogueBox::Append(DialogueLine line) {
    dialoguebox::Queue(Lines, Revealed, std::move(line));
    LayOutHead();
}

void DialogueBox::LayOutHead() {
    if (Lines.empty()) return;
    const DialogueLine& head = Lines.front();
    SpeakerLeft = head.Anchor.X <= head.Listener.X;
    TextOffset = dialoguedraw::OffsetFor(head.Text);
}

void DialogueBox::Update(const fw::GameTime& gameTime) {
    if (dialoguebox::StepFade(Fade, !Lines.empty())) return;
    const int ms = gameTime.ElapsedGameTime.Milliseconds();
    if (typewriter::Step(Lines.front().Text, Revealed, CharTimer, ms, false))
        GameState::PlaySound(cue::CueDialogueTick, query::CameraPosition());
    if (!InputState::PadAPressed() && !InputState::ActionSpacePressed()) return;
    std::string& text = Lines.front().Text;
    if (Revealed < static_cast<int>(text.size())) {
        typewriter::RemoveMarks(text);
        Revealed = static_cast<int>(text.size());
        return;
    }
    CloseHead();
}

void DialogueBox::CloseHead() {
    GameState::PlaySound(cue::CueDialogueClose, query::CameraPosition());
    // The action runs before the line leaves, and may itself touch the queue: take its id first.
    PerformAction(Lines.front().Action);
    if (!Lines.empty()) Lines.erase(Lines.begin());
    Revealed = 1;
    if (Player* player = GameState::PlayerInstance.get()) {
        player->TalkPrompt = 0;
        player->PromptAlpha = 0;
        player->WeaponShowFrames = 0;
    }
    if (!Lines.empty()) {
        LayOutHead();
        Revealed = static_cast<int>(Lines.front().Speaker.size());
    }
}

namespace {
namespace mainbox {

// Room the box needs around its anchor inside the camera's view (which reaches past the screen):
// half the widest line across, the panel above it, the tail below.
constexpr int AnchorMarginX = 420;
constexpr int AnchorMarginTop = 320;
constexpr int AnchorMarginBottom = 200;

// A line hangs from its speaker; a speaker out of the camera's view (or none in the room) would hide
// the box the player must read while it holds him, so the box hangs from the nearest point in view.
DialogueLine InView(const DialogueLine& line) {
    const std::shared_ptr<Camera> camera = GameState::CameraInstance;
    if (!camera || camera->View.Width <= 2 * AnchorMarginX ||
        camera->View.Height <= AnchorMarginTop + AnchorMarginBottom)
        return line;
    const fw::Rectangle& v = camera->View;
    DialogueLine shown = line;
    shown.Anchor.X = std::clamp(line.Anchor.X, static_cast<float>(v.X + AnchorMarginX),
                                static_cast<float>(v.X + v.Width - AnchorMarginX));
    shown.Anchor.Y = std::clamp(line.Anchor.Y, static_cast<float>(v.Y + AnchorMarginTop),
                                static_cast<float>(v.Y + v.Height - AnchorMarginBottom));
    return shown;
}

}  // namespace mainbox
}  // namespace

void DialogueBox::Draw(fw::SpriteBatch& batch) {
    if (Fade <= 0 || Lines.empty()) return;
    const DialogueLine line = mainbox::InView(Lines.front());
    dialoguedraw::Panel p = dialoguedraw::Lay(line, TextOffset, Revealed, true);
    p.W += tune::IconRoomX;
    dialoguedraw::KeepInView(p, dialoguedraw::ReachBelow(TailTexture, true));
    dialoguedraw::DrawPanel(batch, p, line, dialoguedraw::MainDepths());
    // The box hangs from a point in view; its pointer stands by the speaker himself.
    const int tailX = static_cast<int>(Lines.front().Anchor.X) + (SpeakerLeft ? -24 : 64);
    const fw::Vector2 tailAt(dialoguedraw::TailXInView(static_cast<float>(tailX), TailTexture), p.TailY);
    dialoguedraw::DrawTail(batch, TailTexture, tailAt, SpeakerLeft, Fade, dialoguedraw::MainDepths().Tail);
    if (Fade > tune::FadeOpenBelow && Revealed > static_cast<int>(Lines.front().Text.size()) - tune::IconHiddenChars)
        dialoguedraw::DrawContinueIcon(batch, p, Fade);
}

}  // namespace game
