/*
 * Lets the player type a code on a keypad whose state is split between this object and the HUD. A
 * touch with the action pressed opens it and resets the HUD's cursor and text. While it is open,
 * Update turns key and pad presses into edits of that text, and CloseKeypad ends the session with
 * or without submitting. The helpers dereference the current Notices unchecked, so they may only
 * run behind Update's null test.
 */
#include "objects/features/CodeEntryTerminal.h"

#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "names/TextNames.h"
#include "objects/features/TalkSupport.h"
#include "player/Player.h"
#include "shared/GameState.h"
#include "shared/InputState.h"
#include "shared/Notices.h"

namespace game {

namespace {
namespace code_entry_terminal {
const fw::Vector2 KeypadSpriteOffset(8.0f, 8.0f);
}  // namespace code_entry_terminal
}  // namespace

CodeEntryTerminal::CodeEntryTerminal(fw::Vector2 position) {
    Kind = kind::KindCodeEntryTerminal;
    Position = position;
    Size = {32.0f, 32.0f};
    Depth = RandomDepth(60.0, 100, 100.0);
    Texture = LoadSheet(asset::AssetCodeTerminal);
}

void CodeEntryTerminal::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, WholePicture, at - code_entry_terminal::KeypadSpriteOffset, 0, {.Depth = Depth});
}

void CodeEntryTerminal::Draw(fw::SpriteBatch& batch) {
    DrawFrame(batch, Texture, WholePicture, Position - code_entry_terminal::KeypadSpriteOffset, 0, {.Depth = Depth});
}

void CodeEntryTerminal::OnTouch(const std::string& axis) {
    Player* p = GameState::PlayerInstance.get();
    // Only the vertical contact pass is answered, so the other pass neither shows the prompt nor
    // opens the keypad.
    if (!p || axis != Player::AxisVertical) return;
    p->TalkPrompt = talk::PromptUse;
    if (!InputState::ActionSpacePressed()) return;
    GameState::PlaySound(cue::CueKeypadOpen, Position);
    Active = true;
    justOpened_ = true;
    if (Notices* hud = Notices::Current()) {
        hud->CodeEntryActive = true;
        hud->CodeCursor = 1;
        hud->EnteredCode.clear();
        hud->CodeBlink = 0.0f;
    }
}

void CodeEntryTerminal::Submit(const std::string&) { GameState::PlaySound(cue::CueKeypadSubmit, Position); }

void CodeEntryTerminal::Update(const fw::GameTime&) {
    if (!Active || !Notices::Current()) return;
    // The first update after opening is skipped. The cursor starts on key 1, so the opening press
    // would otherwise type a 1 straight away.
    if (justOpened_) {
        justOpened_ = false;
        return;
    }
    if (InputState::KeyPressed(InputState::ActionKey) || InputState::PadAPressedGated()) Confirm();
    // Active is tested again before each button because the step before may have closed the
    // keypad, and a second close would repeat the cue.
    if (Active && InputState::PadBPressedGated()) Back();
    if (Active && InputState::PadStartPressedGated()) CloseKeypad(true);
    MoveCursor();
}

void CodeEntryTerminal::Confirm() {
    Notices& hud = *Notices::Current();
    std::string& code = hud.EnteredCode;
    const bool room = static_cast<int>(code.size()) < Notices::MaxCodeLength;
    // Keys 1 to 9 map straight to their digits: key 7 gives '0' + 7, which is '7'. With a full
    // code, digits and the symbol are ignored, while delete and submit still work.
    if (hud.CodeCursor >= 1 && hud.CodeCursor <= 9) {
        if (room) code += static_cast<char>('0' + hud.CodeCursor);
    } else if (hud.CodeCursor == DeleteKey) {
        if (!code.empty()) code.pop_back();
    } else if (hud.CodeCursor == SymbolKey) {
        if (room) code += text::TextDigitPad;
    } else if (hud.CodeCursor == SubmitKey) {
        CloseKeypad(true);
    }
}

void CodeEntryTerminal::Back() {
    std::string& code = Notices::Current()->EnteredCode;
    // With nothing left to delete, the same button leaves the keypad without submitting.
    if (code.empty())
        CloseKeypad(false);
    else
        code.pop_back();
}

void CodeEntryTerminal::CloseKeypad(bool submit) {
    Notices& hud = *Notices::Current();
    hud.CodeEntryActive = false;
    Active = false;
    if (submit) Submit(hud.EnteredCode);
    GameState::PlaySound(cue::CueKeypadClose, Position);
}

void CodeEntryTerminal::MoveCursor() {
    Notices& hud = *Notices::Current();
    int step = 0;
    if (InputState::LeftPressed())
        step = -1;
    else if (InputState::RightPressed())
        step = 1;
    else if (InputState::DownPressed())
        step = KeysPerRow;
    else if (InputState::UpPressed())
        step = -KeysPerRow;
    if (step != 0) {
        hud.CodeCursor += step;
        GameState::PlaySound(cue::CueKeypadMove, Position);
    }
    // One correction is enough, as a step is at most 3. Up from key 2 gives -1, then 11, the same
    // column in the bottom row; Down from 11 gives 14, then 2. Left from 1 lands on 12.
    if (hud.CodeCursor < 1) hud.CodeCursor += KeyCount;
    if (hud.CodeCursor > KeyCount) hud.CodeCursor -= KeyCount;
}

}  // namespace game
