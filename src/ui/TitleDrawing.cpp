/*
 * Gives the title pages their common ways to sound cues, test taps, word answers and draw text and
 * boxes. It keeps no state of its own: fonts and batches come from the caller, and the rest is
 * read from GameState, InputState and the hints on each call, so a change of input device shows in
 * the next wording asked for.
 */
#include "ui/TitleDrawing.h"

#include "fw/SpriteBatch.h"
#include "fw/SpriteFont.h"
#include "names/TextNames.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"
#include "shared/InputHints.h"
#include "shared/InputState.h"
#include "shared/VirtualResolution.h"

namespace game::title {

fw::Vector2 CuePosition() { return query::CameraPosition(fw::Vector2(640.0f, 360.0f)); }

void PlayCue(const char* name) { GameState::PlaySound(name, CuePosition()); }

fw::Matrix ScreenTransform() {
    return GameState::VirtualResolutionInstance ? GameState::VirtualResolutionInstance->GetTransform()
                                                : fw::Matrix::Identity();
}

fw::Vector2 Tap() { return InputState::TouchPositions(); }

// The (-1, -1) of no tap must lie outside the area, which holds for areas with no negative corner.
bool Tapped(const fw::Rectangle& area) { return area.Contains(Tap()); }

std::string AnswerKeyName(Answer answer) {
    const hints::Wording wording = hints::Current();
    // The empty name is what makes WithAnswerKey leave the word without brackets.
    if (wording == hints::Wording::Touch) return {};
    const bool pad = wording == hints::Wording::Controller;
    std::string name;
    switch (answer) {
        case Answer::Yes:
            name = pad ? text::TextPadButtonConfirm : hints::KeyText(fw::Keys::Enter);
            break;
        case Answer::No:
            name = pad ? text::TextPadButtonBack : hints::KeyText(fw::Keys::Escape);
            break;
        case Answer::Erase:
            name = pad ? text::TextPadButtonErase : hints::KeyText(fw::Keys::Delete);
            break;
    }
    return name;
}

std::string WithAnswerKey(const std::string& word, Answer answer) {
    const std::string key = AnswerKeyName(answer);
    return key.empty() ? word : word + text::TextAnswerKeyOpen + key + text::TextAnswerKeyClose;
}

std::string Marked(const std::string& label) { return std::string(text::TextMarkLeft) + label + text::TextMarkRight; }

float Width(const std::shared_ptr<fw::SpriteFont>& font, const std::string& text) {
    return font ? font->MeasureString(text).X : 0.0f;
}

void DrawCentred(fw::SpriteBatch& batch, const std::shared_ptr<fw::SpriteFont>& font, const std::string& text, float x,
                 float y, fw::Color colour, float scale) {
    if (!font) return;
    // The origin is in unscaled text units and grows with the scale, so half the plain width
    // centres at any scale: text 200 wide at scale 2 around 640 runs from 440 to 840.
    batch.DrawString(font, text, fw::Vector2(x, y), colour, 0.0f, fw::Vector2(Width(font, text) / 2.0f, 0.0f), scale,
                     fw::SpriteEffects::None, 0.0f);
}

void DrawLeft(fw::SpriteBatch& batch, const std::shared_ptr<fw::SpriteFont>& font, const std::string& text,
              fw::Vector2 at, fw::Color colour, float scale) {
    if (!font) return;
    batch.DrawString(font, text, at, colour, 0.0f, fw::Vector2(0.0f, 0.0f), scale, fw::SpriteEffects::None, 0.0f);
}

void DrawBox(fw::SpriteBatch& batch, bool light, fw::Vector2 centre, int width, int height, fw::Color colour) {
    // The source rectangle sets the size, since the scale is 1: 180 by 180 around (490, 340)
    // covers x 400 to 580 and y 250 to 430.
    batch.Draw(light ? GameState::FadeTexture : GameState::BlankTexture, centre, fw::Rectangle(0, 0, width, height),
               colour, 0.0f, fw::Vector2(static_cast<float>(width) / 2.0f, static_cast<float>(height) / 2.0f), 1.0f,
               fw::SpriteEffects::None, 0.0f);
}

}  // namespace game::title
