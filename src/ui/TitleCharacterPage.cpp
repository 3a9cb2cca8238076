// The character choice of a new game (page 4): the primary character on the left, the alternate on
// the right. A tap chooses and a second tap on the chosen frame confirms; Left and Right choose,
// and for keyboard and controller players confirm confirms the character shown as chosen.
#include "fw/SpriteBatch.h"
#include "names/CueNames.h"
#include "names/TextNames.h"
#include "player/Player.h"
#include "shared/GameState.h"
#include "shared/InputState.h"
#include "shared/SpriteSheet.h"
#include "ui/TitleDrawing.h"
#include "ui/TitleScreen.h"

namespace game {

namespace {
namespace character_page {

const fw::Rectangle PrimaryFrame(400, 265, 180, 180);
const fw::Rectangle AlternateFrame(700, 265, 180, 180);
const fw::Rectangle BackArea(895, 595, 100, 30);
constexpr float PanelWidth = 1000.0f;  // the page takes input once the panel is narrower
constexpr float StripStepMs = 60.0f;
constexpr int PrimaryHoldCell = 13;
constexpr int AlternateHoldCell = 12;
constexpr int LastCell = 14;
// Both strips step together; the chosen one holds near its end, the other runs on to its end and
// rests on its first cell.
constexpr SheetAnimation StripSteps{.FrameMs = StripStepMs, .Last = LastCell};

// The chosen strip steps up to its hold cell (one past it already stays where it is).
void HoldOn(SheetClock& strip, int holdCell) {
    if (strip.Frame < holdCell) StepFrame(strip, StripSteps.Between(0, holdCell));
}
void RunOn(SheetClock& strip) {
    if (strip.Frame > 0) StepFrame(strip, StripSteps);
}

}  // namespace character_page
}  // namespace

void TitleScreen::UpdateCharacterPage(int ms) {
    if (panelSize.X >= character_page::PanelWidth) return;
    RunClock(characterStrips, static_cast<float>(ms));
    if (characterTouchChoice && StepDue(characterStrips, character_page::StripSteps)) StepCharacterStrips();
    if (InputState::LeftTapped()) {
        characterKeyChoice = true;
        GameState::CharacterVariant = true;
        title::PlayCue(cue::CueMenuCursor);
    }
    if (InputState::RightTapped()) {
        characterKeyChoice = true;
        GameState::CharacterVariant = false;
        title::PlayCue(cue::CueMenuCursor);
    }
    if (InputState::CancelPressed()) {
        page = PageSlots;
        title::PlayCue(cue::CueUiBack);
    }
    for (const bool primary : {true, false}) {
        if (!title::Tapped(primary ? character_page::PrimaryFrame : character_page::AlternateFrame)) continue;
        if (GameState::CharacterVariant == primary && characterTouchChoice) {
            characterConfirmed = true;
        } else {
            GameState::CharacterVariant = primary;
            characterTouchChoice = true;
            title::PlayCue(cue::CueMenuCursor);
        }
    }
    if (InputState::ConfirmPressed()) characterConfirmed = true;
    if (title::Tapped(character_page::BackArea)) {
        page = PageMainMenu;
        title::PlayCue(cue::CueUiBack);
    }
    if (!characterConfirmed) return;
    title::PlayCue(cue::CueUiSelect);
    if (!GameState::CharacterVariant && GameState::PlayerInstance) GameState::PlayerInstance->LoadSpriteSet();
    // The prologue starts: the panel closes, the captions run and the craft takes off.
    page = PagePrologue;
    captionFadingOut = false;
    captionAlpha = 0.01f;
    titleAlpha = 0.99f;
    captionIndex = 0;
    launchStep = 0;
}

void TitleScreen::StepCharacterStrips() {
    if (GameState::CharacterVariant) {
        character_page::HoldOn(primaryCharacter, character_page::PrimaryHoldCell);
        character_page::RunOn(alternateCharacter);
    } else {
        character_page::HoldOn(alternateCharacter, character_page::AlternateHoldCell);
        character_page::RunOn(primaryCharacter);
    }
}

void TitleScreen::DrawCharacterPage(fw::SpriteBatch& batch) const {
    title::DrawCentred(batch, GameState::MainFont, text::TextCharacterHeading, 640.0f, 130.0f, fw::Color::Yellow(),
                       2.0f);
    const fw::Vector2 left(490.0f, 340.0f);
    const fw::Vector2 right(790.0f, 340.0f);
    for (const fw::Vector2 c : {left, right}) {
        title::DrawBox(batch, false, c, 180, 180, fw::Color(54, 54, 54));
        title::DrawBox(batch, false, c, 168, 168, fw::Color::Black());
    }
    const fw::Vector2 chosen = GameState::CharacterVariant ? left : right;
    if (characterTouchChoice) {
        title::DrawBox(batch, true, chosen, 180, 180, fw::Color::Yellow());
        title::DrawBox(batch, true, chosen, 168, 168, fw::Color(54, 54, 54));
    }
    const fw::Vector2 origin(13.0f, 13.0f);
    batch.Draw(primaryCharacterTexture, fw::Vector2(470.0f, 340.0f),
               fw::Rectangle(26 * primaryCharacter.Frame, 0, 26, 25), fw::Color::White(), 0.0f, origin, 4.0f,
               fw::SpriteEffects::None, 0.0f);
    batch.Draw(alternateCharacterTexture, fw::Vector2(776.0f, 340.0f),
               fw::Rectangle(26 * alternateCharacter.Frame, 0, 26, 25), fw::Color::White(), 0.0f, origin, 4.0f,
               fw::SpriteEffects::None, 0.0f);
    title::DrawCentred(batch, GameState::MainFont, text::TextCharacterPrimary, 490.0f, 460.0f, fw::Color::White());
    title::DrawCentred(batch, GameState::MainFont, text::TextCharacterAlternate, 790.0f, 460.0f, fw::Color::White());
    // The chosen character's caption is lit from the page's first frame (the first one unless
    // another was chosen before), so confirm is never a blind press.
    const bool primary = GameState::CharacterVariant;
    title::DrawCentred(batch, GameState::MainFont, primary ? text::TextCharacterPrimary : text::TextCharacterAlternate,
                       primary ? 490.0f : 790.0f, 460.0f, fw::Color::Yellow());
    title::DrawLeft(batch, GameState::CounterFont, text::TextMenuBack, fw::Vector2(900.0f, 600.0f), fw::Color::White());
}

}  // namespace game
