/*
 * Plays the title logo's sheet animation while the logo bobs between two heights; Update moves the
 * clock and the position, and Draw only reads them.
 */
#include "ui/TitleLogo.h"

#include "fw/ContentManager.h"
#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "shared/GameState.h"

namespace game {

TitleLogo::TitleLogo() {
    if (GameState::Content != nullptr) frameSheet = GameState::Content->LoadTexture(asset::AssetTitleLogo);
}

void TitleLogo::Update(const fw::GameTime& gameTime) {
    Advance(frameClock, FrameSteps, static_cast<float>(gameTime.ElapsedGameTime.Milliseconds()));
    position.Y += bobStep;
    // Setting the position back onto the limit makes the turned step lead inward, so it flips once
    // per limit.
    if (position.Y > BobBottom) {
        position.Y = BobBottom;
        bobStep = -bobStep;
    } else if (position.Y < BobTop) {
        position.Y = BobTop;
        bobStep = -bobStep;
    }
}

void TitleLogo::Draw(fw::SpriteBatch& batch) const {
    // The origin is the cell's middle, so position marks the logo's centre before the lift.
    batch.Draw(frameSheet, fw::Vector2(position.X, position.Y - DrawLift),
               fw::Rectangle(FrameWidth * frameClock.Frame, 0, FrameWidth, FrameHeight), fw::Color::White(), 0.0f,
               fw::Vector2(FrameWidth / 2.0f, FrameHeight / 2.0f), DrawScale, fw::SpriteEffects::None, 0.0f);
}

}  // namespace game
