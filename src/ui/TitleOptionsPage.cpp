// The options page (page 5): the two volumes (with touch steppers), full screen and the controls
// view by keys or pad, and in the controls view the pad's picture or the keyboard's twelve
// rebindable keys with the rebinding pass.
#include <cmath>

#include "fw/AudioCategory.h"
#include "fw/GraphicsDeviceManager.h"
#include "fw/Keys.h"
#include "fw/SpriteBatch.h"
#include "fw/SpriteFont.h"
#include "names/CueNames.h"
#include "names/TextNames.h"
#include "shared/GameState.h"
#include "shared/InputState.h"
#include "ui/CreditsSequence.h"
#include "ui/MenuVolume.h"
#include "ui/TitleDrawing.h"
#include "ui/TitleScreen.h"

namespace game {

namespace {
namespace options_page {

constexpr float PanelWidth = 800.0f;  // the page works once the panel is wider
// The four row numbers run from top to bottom of the page and also index markY in DrawOptionsPage.
// RowFullScreen must stay the first and RowControls the last, since the up and down keys wrap
// between these two.
constexpr int RowFullScreen = 0;
constexpr int RowMusic = 1;
constexpr int RowSound = 2;
constexpr int RowControls = 3;
// Steppers and keys change a volume by this many points on the percentage scale that ApplyVolumes
// divides by 100.
constexpr int VolumeStep = 10;
constexpr int KeyRefusedMs = 1000;
// The prompt's timer runs through this cycle and the prompt shows while it is below
// PromptShownBelowMs: about 700 ms on, then about 300 ms off.
constexpr float RebindBlinkCycleMs = 1000.0f;
constexpr float PromptShownBelowMs = 700.0f;

// Tap areas on either side of the volume number, which is centred on x 790: the lowering ones end
// at 745 and the raising ones begin at 840. Moving the drawn number or its rows means moving these
// too.
const fw::Rectangle MusicDown(665, 360, 80, 60);
const fw::Rectangle MusicUp(840, 360, 80, 60);
const fw::Rectangle SoundDown(665, 410, 80, 60);
const fw::Rectangle SoundUp(840, 410, 80, 60);
// Surrounds the word Back, which DrawOptionsPage draws from (900, 600).
const fw::Rectangle BackButton(895, 595, 100, 30);

// The rebindable rows in the order of the pass; the thirteenth is the fixed action row.
struct KeyRow {
    // Points at the live setting in InputState, so a write through it changes the control at once
    // and a read shows the key now in force.
    fw::Keys* binding;
    // A pointer to the matching member of KeyDefaults, so that RestoreDefaultKeys can reset every
    // row in one loop instead of naming each key.
    fw::Keys InputState::KeyDefaults::*fallback;
    const char* label;
    // The key's name ends at anchorX and the action's label starts 8 to its right, so names of
    // different lengths still line up in a column.
    float anchorX, y;
};

// awaitedKeyRow counts these rows from 1, so row n of the pass is Rows[n - 1], and reordering them
// reorders the pass. The right column leaves y 440 free for the map key and the left one ends at
// 480, above the pause row at 520; both of those are drawn separately.
const KeyRow Rows[13] = {
    {&InputState::UpKey, &InputState::KeyDefaults::UpKey, text::TextKeyRowUp, 300, 240},
    {&InputState::LeftKey, &InputState::KeyDefaults::LeftKey, text::TextKeyRowLeft, 300, 280},
    {&InputState::DownKey, &InputState::KeyDefaults::DownKey, text::TextKeyRowDown, 300, 320},
    {&InputState::RightKey, &InputState::KeyDefaults::RightKey, text::TextKeyRowRight, 300, 360},
    {&InputState::JumpKey, &InputState::KeyDefaults::JumpKey, text::TextKeyRowJump, 300, 400},
    {&InputState::SpecialKey, &InputState::KeyDefaults::SpecialKey, text::TextKeyRowSpecial, 300, 440},
    {&InputState::FireKey, &InputState::KeyDefaults::FireKey, text::TextKeyRowFire, 300, 480},
    {&InputState::ThrowKey, &InputState::KeyDefaults::ThrowKey, text::TextKeyRowThrow, 750, 240},
    {&InputState::WheelKey, &InputState::KeyDefaults::WheelKey, text::TextKeyRowWheel, 750, 280},
    {&InputState::DashKey, &InputState::KeyDefaults::DashKey, text::TextKeyRowDash, 750, 320},
    {&InputState::BeaconKey, &InputState::KeyDefaults::BeaconKey, text::TextKeyRowBeacon, 750, 360},
    {&InputState::TeleportKey, &InputState::KeyDefaults::TeleportKey, text::TextKeyRowTeleport, 750, 400},
    {&InputState::ActionKey, &InputState::KeyDefaults::ActionKey, text::TextKeyRowAction, 750, 480},
};
// Rows[12], the action key, lies past this limit: the pass stops before it, yet it is still drawn
// and still reset with the defaults.
constexpr int RebindableRows = 12;

// Keys the view itself uses, and the pause key, are never given to an action.
bool ReservedKey(fw::Keys k) {
    using fw::Keys;
    // These are fixed keys, so P is refused here whatever PauseKey holds; CaptureRebindKey
    // compares with PauseKey itself as well.
    return k == Keys::Escape || k == Keys::Back || k == Keys::Space || k == Keys::Enter || k == Keys::B ||
           k == Keys::P || k == Keys::F4;
}

// Settings run on a percentage scale while the categories take a fraction: a setting of 70 becomes
// 0.7. A category that does not exist is skipped and the setting keeps its value.
void ApplyVolumes() {
    if (GameState::MusicCategory) GameState::MusicCategory->SetVolume(GameState::MusicVolume / 100.0f);
    // Ambience has no setting of its own and follows the sound volume.
    if (GameState::AmbienceCategory) GameState::AmbienceCategory->SetVolume(GameState::SoundVolume / 100.0f);
    if (GameState::SoundCategory) GameState::SoundCategory->SetVolume(GameState::SoundVolume / 100.0f);
}

// The device switches and the setting is its state, so the row, the window and the file agree.
void ToggleFullScreen() {
    if (GameState::Graphics) {
        GameState::Graphics->ToggleFullScreen();
        GameState::FullScreenSetting = GameState::Graphics->IsFullScreen;
    } else {
        // With no graphics device there is no state to read back, so the setting itself is
        // flipped.
        GameState::FullScreenSetting = !GameState::FullScreenSetting;
    }
}

}  // namespace options_page
}  // namespace

// Passes each frame to just one of three users, in this order: running credits, the open controls
// view, or the page's own rows. Each of the first two returns early, so one key press cannot act
// on two of them.
void TitleScreen::UpdateOptionsPage(const fw::GameTime& gameTime) {
    if (panelSize.X <= options_page::PanelWidth) return;
    if (GameState::CreditsInstance && GameState::CreditsInstance->active) {
        GameState::CreditsInstance->Update(gameTime);
        return;
    }
    // While the view is open the rows below are not read, so a cancel closes the view in
    // UpdateControlsView and leaves the page open.
    if (controlsViewOpen) {
        // The touch pad's picture has two forms, stick and d-pad; this switches between them and
        // DrawPadLayout shows the new one.
        if (InputState::PadActive && InputState::PadYPressedGated()) {
            title::PlayCue(cue::CueMenuCursor);
            InputState::ThumbstickMode = !InputState::ThumbstickMode;
        }
        UpdateControlsView(frameMs_);
        return;
    }
    if (InputState::UpTapped()) {
        title::PlayCue(cue::CueMenuCursor);
        cursorBlinkTimer = 0.0f;
        // Wraps at the top: from row 0 the index falls to -1 and becomes 3, the controls row. It
        // has to stay within 0 to 3 because drawing uses it as an array index.
        if (--optionRow < 0) optionRow = options_page::RowControls;
    }
    if (InputState::DownTapped()) {
        title::PlayCue(cue::CueMenuCursor);
        cursorBlinkTimer = 0.0f;
        if (++optionRow > options_page::RowControls) optionRow = options_page::RowFullScreen;
    }
    // Taps act on their volume directly, whichever row the marker is on, and leave the marker
    // where it is.
    if (title::Tapped(options_page::MusicUp)) StepVolume(true, options_page::VolumeStep);
    if (title::Tapped(options_page::MusicDown)) StepVolume(true, -options_page::VolumeStep);
    if (title::Tapped(options_page::SoundUp)) StepVolume(false, options_page::VolumeStep);
    if (title::Tapped(options_page::SoundDown)) StepVolume(false, -options_page::VolumeStep);
    if (optionRow < options_page::RowControls) {
        // Left is tried as -10 and right as +10. The volume rows use the sign; for full screen
        // either direction is simply a toggle.
        for (const int step : {-options_page::VolumeStep, options_page::VolumeStep}) {
            if (!(step < 0 ? InputState::LeftTapped() : InputState::RightTapped())) continue;
            cursorBlinkTimer = 0.0f;
            title::PlayCue(cue::CueUiSelect);
            if (optionRow == options_page::RowFullScreen) options_page::ToggleFullScreen();
            if (optionRow == options_page::RowMusic || optionRow == options_page::RowSound)
                StepVolume(optionRow == options_page::RowMusic, step);
        }
    } else if (InputState::ConfirmPressed()) {
        // The view gets its first update on the next frame, so the confirm press that opened it is
        // not read there as well.
        controlsViewOpen = true;
    }
    // Keyboard and controller leave the page with cancel, as a tap on Back does.
    if (title::Tapped(options_page::BackButton) || InputState::CancelPressed()) {
        page = PageMainMenu;
        title::PlayCue(cue::CueUiBack);
    }
}

void TitleScreen::StepVolume(bool music, int step) {
    // A reference to the setting itself, so the assignment below changes GameState and
    // ApplyVolumes then reads the new value. Without that call the number on the page would change
    // but the categories would not be told.
    float& volume = music ? GameState::MusicVolume : GameState::SoundVolume;
    volume = menu::SteppedVolume(volume, step);
    options_page::ApplyVolumes();
}

void TitleScreen::RestoreDefaultKeys() {
    // Covers all thirteen rows, the fixed action key included. The map and pause keys are not in
    // the table and stay as they are.
    for (const options_page::KeyRow& row : options_page::Rows) *row.binding = InputState::DefaultKeys.*row.fallback;
}

// Works in two states. Idle, it waits for Space to start the pass, F4 to restore the defaults or
// cancel to close the view. During the pass it runs the timers and hands key presses to
// CaptureRebindKey until the twelfth key is set, F4 is pressed or the player cancels.
void TitleScreen::UpdateControlsView(int ms) {
    if (!rebinding) {
        if (InputState::KeyPressed(fw::Keys::Space)) {
            title::PlayCue(cue::CueMenuCursor);
            rebinding = true;
            // The first row, counted from 1; CaptureRebindKey moves it on after each accepted key.
            awaitedKeyRow = 1;
        }
        if (InputState::KeyPressed(fw::Keys::F4)) {
            title::PlayCue(cue::CueMenuCursor);
            RestoreDefaultKeys();
        }
        if (InputState::CancelPressed()) {
            controlsViewOpen = false;
            title::PlayCue(cue::CueUiBack);
        }
        // Leaving here keeps the Space press that started the pass from reaching CaptureRebindKey
        // in the same frame.
        return;
    }
    rebindBlinkTimer += static_cast<float>(ms);
    // Starts again from 0 rather than carrying the excess over. With 16 ms frames the timer
    // reaches 1008 on the 63rd frame and is reset.
    if (rebindBlinkTimer > options_page::RebindBlinkCycleMs) rebindBlinkTimer = 0.0f;
    // Counted down before the capture, so a refusal in this frame starts with its full 1000 ms.
    // The value may end slightly below zero, which is why it is tested with > 0.
    if (keyRefusedTimer > 0) keyRefusedTimer -= ms;
    CaptureRebindKey();
    // The capture has already seen this press, but F4 is reserved and so was not bound. The pass
    // ends with the default keys and the view stays open.
    if (InputState::KeyPressed(fw::Keys::F4)) {
        rebinding = false;
        title::PlayCue(cue::CueUiBack);
        RestoreDefaultKeys();
    }
    // Cancelling drops the keys given so far and restores the defaults, not the keys held before
    // the pass: each accepted key was written to its binding at once and no copy of the old ones
    // is kept.
    if (InputState::CancelPressed()) {
        controlsViewOpen = false;
        title::PlayCue(cue::CueUiBack);
        rebinding = false;
        RestoreDefaultKeys();
    }
}

// Takes at most one key per frame, the first in the pressed list, and either refuses it or binds
// it to the awaited row and moves on.
void TitleScreen::CaptureRebindKey() {
    const std::vector<fw::Keys> down = InputState::CurrentKeyboardState.GetPressedKeys();
    if (down.empty()) return;
    const fw::Keys k = down.front();
    // A key counts only in the frame it goes down. Otherwise the Space still held from starting
    // the pass would be refused at once, and a key held after being accepted would be refused as a
    // duplicate for the next row.
    if (InputState::PreviousKeyboardState.IsKeyDown(k)) return;
    // Guards the Rows[awaitedKeyRow - 1] access below and keeps the fixed thirteenth row from
    // being bound.
    if (awaitedKeyRow < 1 || awaitedKeyRow > options_page::RebindableRows) return;
    bool refused = options_page::ReservedKey(k);
    // Compares only with rows already set in this pass: awaiting row 3 checks Rows[1] and Rows[0].
    // Later rows may still hold this key, which is allowed because the pass has yet to give them
    // new ones.
    for (int row = awaitedKeyRow - 1; row >= 1 && !refused; --row) refused = *options_page::Rows[row - 1].binding == k;
    // A key another action holds that this pass does not rebind (the map key, the action key) is
    // refused too: one key would do two things.
    refused = refused || k == InputState::MapKey || k == InputState::PauseKey || k == InputState::ActionKey;
    // A refusal leaves awaitedKeyRow alone, so the same action is asked for again; the timer makes
    // DrawKeyboardLayout show the refusal in place of the prompt.
    if (refused) {
        title::PlayCue(cue::CueUiBack);
        keyRefusedTimer = options_page::KeyRefusedMs;
        return;
    }
    *options_page::Rows[awaitedKeyRow - 1].binding = k;
    // After the twelfth key this becomes 13, which ends the pass below.
    ++awaitedKeyRow;
    title::PlayCue(cue::CueMenuCursor);
    if (awaitedKeyRow == options_page::RebindableRows + 1) rebinding = false;
}

// ---- Drawing --------------------------------------------------------------------------------------

void TitleScreen::DrawOptionsPage(fw::SpriteBatch& batch) const {
    // Uses the same width limit as UpdateOptionsPage, so the page appears and starts to take input
    // at the same panel width.
    if (launchStep >= 0 || panelSize.X <= options_page::PanelWidth) return;
    const fw::Color white = fw::Color::White();
    if (controlsViewOpen) {
        title::DrawCentred(batch, GameState::MainFont, text::TextControlsHeading, 640.0f, 114.0f, fw::Color::Yellow(),
                           2.0f);
        // The layout of the input in use: the phone's pad, a controller, or the keyboard.
        if (InputState::PadActive) {
            DrawPadLayout(batch);
        } else if (InputState::ControllerInUse) {
            DrawControllerLayout(batch);
        } else {
            DrawKeyboardLayout(batch);
        }
    } else {
        title::DrawCentred(batch, GameState::MainFont, text::TextOptionsHeading, 640.0f, 170.0f, fw::Color::Yellow(),
                           2.0f);
        const std::pair<const char*, float> volumes[2] = {{text::TextOptionsMusic, GameState::MusicVolume},
                                                          {text::TextOptionsSound, GameState::SoundVolume}};
        for (int i = 0; i < 2; ++i) {
            const float y = 350.0f + 50.0f * static_cast<float>(i);
            const std::string label = volumes[i].first;
            const float w = title::Width(GameState::MainFont, label);
            // The origin at the text's full width makes the label end at x 660 whatever its length
            // or scale. This call goes to the batch directly, hence its own check for a font.
            if (GameState::MainFont)
                batch.DrawString(GameState::MainFont, label, fw::Vector2(660.0f, y), white, 0.0f, fw::Vector2(w, 0.0f),
                                 1.5f, fw::SpriteEffects::None, 0.0f);
            title::DrawCentred(batch, GameState::MainFont, menu::VolumeText(volumes[i].second), 790.0f, y, white, 1.5f);
            title::DrawCentred(batch, GameState::MainFont, menu::MarkedVolumeText(volumes[i].second), 790.0f, y,
                               fw::Color::Yellow(), 1.5f);
        }
        // Keyboard and controller players see the two rows the phone left without text, and
        // which row their keys act on.
        const char* extra[2] = {text::TextOptionsFullScreen, text::TextOptionsControls};
        // These rows stand above and below the volumes, which are at 350 and 400.
        const float extraY[2] = {290.0f, 470.0f};
        for (int i = 0; i < 2; ++i) {
            std::string label = extra[i];
            if (i == 0)
                label +=
                    std::string(": ") + (GameState::FullScreenSetting ? text::TextOptionsOn : text::TextOptionsOff);
            title::DrawCentred(batch, GameState::MainFont, label, 640.0f, extraY[i], white);
        }
        // The marker stays: this page's rows do not blink.
        const float markY[4] = {290.0f, 350.0f, 400.0f, 470.0f};
        title::DrawLeft(batch, GameState::MainFont, text::TextMarkLeft, fw::Vector2(290.0f, markY[optionRow]),
                        fw::Color::Yellow(), 1.5f);
    }
    title::DrawLeft(batch, GameState::CounterFont, text::TextMenuBack, fw::Vector2(900.0f, 600.0f), white);
}

void TitleScreen::DrawPadLayout(fw::SpriteBatch& batch) const {
    const bool stick = InputState::ThumbstickMode;
    // Draws a cell with its top-left corner at the given point and four times its size, so a 16 by
    // 16 cell covers 64 by 64.
    const auto glyph = [&](fw::Vector2 at, fw::Rectangle cell) {
        batch.Draw(glyphTexture, at, cell, fw::Color::White(), 0.0f, fw::Vector2(0.0f, 0.0f), 4.0f,
                   fw::SpriteEffects::None, 0.0f);
    };
    struct PadRow {
        fw::Vector2 glyphAt;
        fw::Rectangle cell;
        fw::Vector2 labelAt;
        const char* label;
    };
    // Only the move and action rows depend on the layout. The d-pad's action cell is 15 by 18,
    // drawn 60 by 72, so it starts at (668, 202) instead of (664, 210); both forms then have
    // nearly the same centre, (698, 238) and (696, 242).
    const PadRow rows[10] = {
        {{180, 210},
         stick ? fw::Rectangle(48, 80, 16, 16) : fw::Rectangle(64, 16, 16, 16),
         {250, 240},
         text::TextPadMove},
        {{180, 280}, {16, 32, 16, 16}, {250, 310}, text::TextPadJump},
        {{180, 350}, {16, 64, 16, 16}, {250, 380}, text::TextPadFire},
        {{180, 420}, {16, 80, 16, 16}, {250, 450}, text::TextPadThrow},
        {{180, 490}, {16, 48, 16, 16}, {250, 520}, text::TextPadSpecial},
        {stick ? fw::Vector2(664, 210) : fw::Vector2(668, 202),
         stick ? fw::Rectangle(0, 16, 16, 16) : fw::Rectangle(48, 32, 15, 18),
         {740, 240},
         text::TextPadAction},
        {{660, 280}, {17, 96, 17, 16}, {740, 310}, text::TextPadWheel},
        {{660, 350}, {0, 96, 17, 16}, {740, 380}, text::TextPadDash},
        {{664, 420}, {0, 112, 16, 16}, {740, 450}, text::TextPadPause},
        {{664, 490}, {16, 112, 16, 16}, {740, 520}, text::TextPadBeacon},
    };
    for (const PadRow& row : rows) {
        glyph(row.glyphAt, row.cell);
        title::DrawLeft(batch, GameState::SmallFont, row.label, row.labelAt, fw::Color::White(), 3.0f);
    }
    // Moves the whole foot line together, so its icon, hint and layout name keep their distances:
    // with the d-pad the icon goes from x 384 to 344 and the name from 756 to 716.
    const float shift = stick ? 0.0f : -40.0f;
    glyph(fw::Vector2(384.0f + shift, 584.0f), fw::Rectangle(16, 80, 16, 16));
    title::DrawLeft(batch, GameState::SmallFont, text::TextPadLayoutHint, fw::Vector2(308.0f + shift, 604.0f),
                    fw::Color::White(), 3.0f);
    title::DrawLeft(batch, GameState::SmallFont, stick ? text::TextPadLayoutStick : text::TextPadLayoutDpad,
                    fw::Vector2(756.0f + shift, 604.0f), fw::Color(190, 190, 190), 3.0f);
}

namespace {
namespace options_page {

// One row of a layout: the key or button (yellow, right-aligned on the anchor) and what it does.
void DrawLayoutRow(fw::SpriteBatch& batch, const std::string& name, const char* label, float anchorX, float y,
                   fw::Color nameColour) {
    const auto& keys = GameState::CounterFont;
    const float w = title::Width(keys, name);
    // Right-aligned by measuring, then rounded to a whole x: a name 52.5 wide on anchor 360 would
    // start at 307.5 and is drawn at 308.
    title::DrawLeft(batch, keys, name, fw::Vector2(std::round(anchorX - w), y - 4.0f), nameColour);
    title::DrawLeft(batch, GameState::DialogueFont, label, fw::Vector2(anchorX + 8.0f, y), fw::Color::White());
}

// A controller's buttons, fixed, as the README's table gives them.
struct ControllerRow {
    const char* button;
    const char* label;
    float anchorX, y;
};
// Plain text, not tied to any bindings: a change to the controller's buttons has to be made here
// too. Six rows stand in each column, from y 240 to 440.
const ControllerRow ControllerRows[] = {
    {text::TextPadButtonMove, text::TextControllerRowMove, 360, 240},
    {text::TextPadButtonJump, text::TextKeyRowJump, 360, 280},
    {text::TextPadButtonFire, text::TextKeyRowFire, 360, 320},
    {text::TextPadButtonSpecial, text::TextKeyRowSpecial, 360, 360},
    {text::TextPadButtonThrow, text::TextKeyRowThrow, 360, 400},
    {text::TextPadButtonAction, text::TextKeyRowAction, 360, 440},
    {text::TextPadButtonDash, text::TextKeyRowDash, 800, 240},
    {text::TextPadButtonWheel, text::TextPadWheel, 800, 280},
    {text::TextPadButtonBeacon, text::TextKeyRowBeacon, 800, 320},
    {text::TextPadButtonTeleport, text::TextKeyRowTeleport, 800, 360},
    {text::TextPadButtonPause, text::TextControllerRowPause, 800, 400},
    {text::TextPadButtonBack, text::TextControllerRowBack, 800, 440},
};
constexpr float ControllerNoteY = 540.0f;

// The keyboard layout's fixed rows beside the rebindable ones: the pause keys and the map key.
constexpr float PauseRowAnchorX = 300.0f;
// One 40 step below the last left-hand row of the keyboard layout, which is at 480.
constexpr float PauseRowY = 520.0f;
constexpr float MapRowAnchorX = 750.0f;
// Fills the gap in the right-hand column between teleport at 400 and action at 480.
constexpr float MapRowY = 440.0f;
const fw::Color FixedKeyColour(128, 128, 128);

}  // namespace options_page
}  // namespace

void TitleScreen::DrawControllerLayout(fw::SpriteBatch& batch) const {
    for (const options_page::ControllerRow& row : options_page::ControllerRows)
        options_page::DrawLayoutRow(batch, row.button, row.label, row.anchorX, row.y, fw::Color::Yellow());
    title::DrawCentred(batch, GameState::DialogueFont, text::TextControllerFixed, 640.0f, options_page::ControllerNoteY,
                       options_page::FixedKeyColour);
}

// Draws the two fixed rows, then the thirteen from the table, then one message for the state of
// the pass and the standing hint. Bindings are read afresh each time, so a key just accepted or a
// restored default shows without any further step.
void TitleScreen::DrawKeyboardLayout(fw::SpriteBatch& batch) const {
    options_page::DrawLayoutRow(
        batch, KeyDisplayName(fw::KeyName(InputState::PauseKey)) + "/" + KeyDisplayName(fw::KeyName(fw::Keys::Escape)),
        text::TextKeyRowPause, options_page::PauseRowAnchorX, options_page::PauseRowY, options_page::FixedKeyColour);
    options_page::DrawLayoutRow(batch, KeyDisplayName(fw::KeyName(InputState::MapKey)), text::TextKeyRowMap,
                                options_page::MapRowAnchorX, options_page::MapRowY, options_page::FixedKeyColour);
    // Key names and hints in the font made at the size they are shown, so they stay sharp.
    const auto& keys = GameState::CounterFont;
    const auto& label = GameState::DialogueFont;
    const bool blinkOn = rebindBlinkTimer < options_page::PromptShownBelowMs;
    for (int i = 0; i < 13; ++i) {
        const options_page::KeyRow& row = options_page::Rows[i];
        // i counts from 0 and awaitedKeyRow from 1.
        const bool awaited = rebinding && awaitedKeyRow == i + 1;
        if (awaited) {
            // In the dark part of the blink the key's place stays empty; the old binding is not
            // shown, so the row plainly waits for a new key.
            if (blinkOn) {
                const float w = title::Width(keys, text::TextKeyPlaceholder);
                title::DrawLeft(batch, keys, text::TextKeyPlaceholder, fw::Vector2(row.anchorX - w, row.y - 4.0f),
                                fw::Color::Yellow());
            }
        } else {
            const std::string shown = KeyDisplayName(fw::KeyName(*row.binding));
            const float w = title::Width(keys, shown);
            // Index 12 is the action row, grey like the pause and map keys because the pass does
            // not change it.
            title::DrawLeft(batch, keys, shown, fw::Vector2(std::round(row.anchorX - w), row.y - 4.0f),
                            i == 12 ? fw::Color(128, 128, 128) : fw::Color::Yellow());
        }
        title::DrawLeft(batch, label, row.label, fw::Vector2(row.anchorX + 8.0f, row.y),
                        awaited ? fw::Color::Yellow() : fw::Color::White());
    }
    // Unlike the one in DrawPadLayout, this places a cell by its centre: the origin is (8, 8) in a
    // 16 by 16 cell. At x 448 the icon covers 416 to 480, just left of its hint at 490.
    const auto glyph = [&](fw::Vector2 at, fw::Rectangle cell) {
        batch.Draw(glyphTexture, at, cell, fw::Color::White(), 0.0f, fw::Vector2(8.0f, 8.0f), 4.0f,
                   fw::SpriteEffects::None, 0.0f);
    };
    // One message at a time: the idle hint outside the pass, a refusal while its timer runs,
    // otherwise the blinking prompt with the awaited action's name.
    if (!rebinding) {
        glyph(fw::Vector2(448.0f, 614.0f), fw::Rectangle(128, 0, 16, 16));
        title::DrawLeft(batch, keys, text::TextKeyIdleHint, fw::Vector2(490.0f, 600.0f), fw::Color::White());
    } else if (keyRefusedTimer > 0) {
        title::DrawCentred(batch, label, text::TextKeyRefused, 640.0f, 210.0f, fw::Color(255, 50, 50));
    } else if (blinkOn && awaitedKeyRow >= 1 && awaitedKeyRow <= options_page::RebindableRows) {
        title::DrawCentred(batch, label,
                           std::string(text::TextKeyPromptPrefix) + options_page::Rows[awaitedKeyRow - 1].label, 640.0f,
                           210.0f, fw::Color::Yellow());
    }
    // Drawn in every state, since F4 and cancel work both during the pass and outside it.
    glyph(fw::Vector2(718.0f, 614.0f), fw::Rectangle(128, 16, 16, 16));
    title::DrawLeft(batch, keys, text::TextKeyStandingHint, fw::Vector2(760.0f, 600.0f), fw::Color::White());
}

}  // namespace game
