#include "level/DecorSprite.h"

#include <algorithm>
#include <cmath>

#include "fw/SpriteBatch.h"
#include "level/KindNames.h"
#include "level/Level.h"
#include "level/LoopFrame.h"
#include "shell/Camera.h"
#include "shell/MainGame.h"

namespace game {

DecorSprite::DecorSprite() : Kind(kind::KindDecorDefault) {}

void DecorSprite::Update(const fw::GameTime& gameTime) {
    const int ms = gameTime.ElapsedGameTime.Milliseconds();
    fw::Random& random = MainGame::SharedRandom;
    if (Rotating) Rotation += RotationSpeed;
    if (Rotation > 360.0f) Rotation = 0.0f;
    if (!Fading()) {
        FrameTimer += static_cast<float>(ms);
        // A rate of 0 (or less) freezes the animation.
        if (FramesPerSecond > 0.0f && static_cast<double>(FrameTimer) > 1000.0 / static_cast<double>(FramesPerSecond)) {
            FrameTimer = 0.0f;
            StepLoopFrame(Frame, PlayingBackwards, FrameCount, PingPong, RandomFrameChance, random);
        }
    } else {
        HoldTimer += static_cast<float>(ms);
        if (random.Next(300) < RandomFrameChance && FlickerTimer < 1.0f)
            FlickerTimer = static_cast<float>(random.Next(250));
        if (FlickerTimer > 0.0f) FlickerTimer -= static_cast<float>(ms);
        if (FadeState == -1) {
            if (Alpha < static_cast<float>(AlphaHigh)) Alpha += FadeInStep;
            if (Alpha >= static_cast<float>(AlphaHigh)) {
                Alpha = static_cast<float>(AlphaHigh);
                FadeState = 0;
                FadedOut = false;
                HoldTimer = 0.0f;
            }
        } else if (FadeState == 1) {
            if (Alpha > static_cast<float>(AlphaLow)) Alpha -= FadeOutStep;
            if (Alpha <= static_cast<float>(AlphaLow)) {
                Alpha = static_cast<float>(AlphaLow);
                FadeState = 0;
                FadedOut = true;
                HoldTimer = 0.0f;
            }
        } else if (FadedOut) {
            if (HoldTimer > static_cast<float>(HiddenTime)) {
                FadeState = -1;
                HoldTimer = 0.0f;
            }
        } else if (HoldTimer > static_cast<float>(ShownTime)) {
            FadeState = 1;
            HoldTimer = 0.0f;
            FadedOut = true;
        }
    }
    Effects = fw::SpriteEffects::None;
    if (FlipHorizontal) Effects = Effects | fw::SpriteEffects::FlipHorizontally;
    if (FlipVertical) Effects = Effects | fw::SpriteEffects::FlipVertically;
}

void DecorSprite::Draw(fw::SpriteBatch& batch) {
    ParallaxOffset = {};
    std::shared_ptr<Level> level = MainGame::CurrentLevel;
    std::shared_ptr<Camera> camera = MainGame::CameraInstance;
    if (level && camera) {
        if (level->PlayfieldWidth > 21) ParallaxOffset.X = (camera->Position.X - 640.0f) * Parallax.X;
        if (level->PlayfieldHeight > 11) ParallaxOffset.Y = (camera->Position.Y - 360.0f) * Parallax.Y;
    }
    DrawCopies(batch, Position - ParallaxOffset);
}

void DecorSprite::DrawPreview(fw::SpriteBatch& batch, float x, float y) { DrawCopies(batch, {x, y}); }

void DecorSprite::DrawCopies(fw::SpriteBatch& batch, fw::Vector2 at) {
    int hw = FrameWidth / 2;
    int hh = FrameHeight / 2;
    fw::Vector2 turn;
    if (Rotation == 90.0f || Rotation == 270.0f)
        turn = {static_cast<float>(4 * hh - 4 * hw), static_cast<float>(4 * hw - 4 * hh)};
    if (FlickerTimer >= 1.0f) return;
    int cell = Frame;
    if (Frames.size() >= 3)
        cell = Frames[static_cast<size_t>(std::clamp(Frame, 0, static_cast<int>(Frames.size()) - 1))];
    fw::Rectangle source = cell < 15 ? fw::Rectangle(cell * FrameWidth, 0, FrameWidth, FrameHeight)
                                     : fw::Rectangle((cell - 15) * FrameWidth, FrameHeight, FrameWidth, FrameHeight);
    fw::Vector2 position = at + turn + fw::Vector2(static_cast<float>(4 * hw), static_cast<float>(4 * hh));
    fw::Color colour(Colour.R, Colour.G, Colour.B, static_cast<uint8_t>(std::clamp(static_cast<int>(Alpha), 0, 255)));
    float radians = static_cast<float>(static_cast<double>(Rotation) * 3.14159265358979323846 / 180.0);
    int copies = std::clamp(DrawCount, 0, MaxDrawCount);
    for (int i = 0; i < copies; ++i)
        batch.Draw(Texture.get(), position, source, colour, radians,
                   fw::Vector2(static_cast<float>(hw), static_cast<float>(hh)), 4.0f, Effects, 1.0f);
}

}  // namespace game
