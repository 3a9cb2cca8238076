/*
 * Carries one notification through its life, which Update counts down in milliseconds while it
 * moves the box by a fixed step a frame. The starting position comes from the measured text, so
 * long and short boxes enter alike, and Draw measures the text again to size the box. Nothing here
 * removes an expired notification; the owner of the list does that once Life is spent.
 */
#include "ui/FloatingText.h"

#include "fw/SpriteBatch.h"
#include "fw/SpriteFont.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace floating_text {

int WidthOf(const std::string& text) {
    if (!GameState::DialogueFont) return 0;
    return static_cast<int>(GameState::DialogueFont->MeasureString(text).X);
}

}  // namespace floating_text
}  // namespace

FloatingText::FloatingText(std::string text, fw::Color colour) : Text(std::move(text)), TextColor(colour) {
    // Only the box's rightmost 72 pixels show at first.
    Position = fw::Vector2(static_cast<float>(BoxPadding - floating_text::WidthOf(Text)), StartY);
}

void FloatingText::Update(const fw::GameTime& gameTime) {
    if (Life > SlideOutMs) {
        // A 300-pixel text starts at -264 and reaches 8 on its 28th frame; the clamp below takes
        // back the overshoot.
        if (Position.X < RestX) Position.X += SlideStep;
        if (Position.X > RestX) Position.X = RestX;
    } else {
        Position.X -= SlideStep;
    }
    Life -= gameTime.ElapsedGameTime.Milliseconds();
}

void FloatingText::Draw(fw::SpriteBatch& batch) const {
    const int w = floating_text::WidthOf(Text);
    const fw::Vector2 at(static_cast<float>(static_cast<int>(Position.X)),
                         static_cast<float>(static_cast<int>(Position.Y)));
    const fw::Vector2 none(0.0f, 0.0f);
    if ((Life / BlinkHalfMs) % 2 == 0)
        batch.Draw(GameState::BlankTexture, at - fw::Vector2(FrameMargin, FrameMargin),
                   fw::Rectangle(0, 0, w + BoxPadding + 2 * FrameMargin, BoxHeight + 2 * FrameMargin), TextColor, 0.0f,
                   none, 1.0f, fw::SpriteEffects::None, 0.0f);
    batch.Draw(GameState::BlankTexture, at, fw::Rectangle(0, 0, w + BoxPadding, BoxHeight), fw::Color::Black(), 0.0f,
               none, 1.0f, fw::SpriteEffects::None, 0.0f);
    if (GameState::DialogueFont)
        batch.DrawString(*GameState::DialogueFont, Text, at + fw::Vector2(TextInsetX, TextInsetY), TextColor);
}

}  // namespace game
