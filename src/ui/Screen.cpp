/*
 * Gives screens empty default hooks and a way to draw a frame in two stages. BeginComposite turns
 * drawing to the shared target, the screen draws, and PresentComposite then puts that target on
 * the back buffer. Both read the target from GameState, so it must stay the same between the two
 * calls. A change of screen is only queued here, as a stored pointer and a raised flag.
 */
#include "ui/Screen.h"

#include <memory>

#include "fw/GraphicsDevice.h"
#include "fw/Log.h"
#include "fw/RenderTarget2D.h"
#include "fw/SpriteBatch.h"
#include "names/LogNames.h"
#include "shared/GameState.h"
#include "shared/VirtualResolution.h"

namespace game {

// LoadContent runs from the base constructor, so a derived class's override is not reached here:
// screens that load content do it in their own constructor.
Screen::Screen(ScreenHost* owner) : Owner(owner) { Screen::LoadContent(); }

void Screen::Draw(fw::SpriteBatch&) {}
void Screen::Update(const fw::GameTime&) {}
void Screen::LoadContent() {}

void Screen::BeginComposite() {
    fw::GraphicsDevice* device = Owner != nullptr ? Owner->Device() : nullptr;
    if (device == nullptr || !GameState::CompositeTarget) return;
    device->SetRenderTarget(GameState::CompositeTarget);
    device->Clear(fw::Color::Black());
}

void Screen::PresentComposite(fw::SpriteBatch& batch) {
    PresentComposite(batch, Owner != nullptr ? Owner->Device() : nullptr);
}

void Screen::PresentComposite(fw::SpriteBatch& batch, fw::GraphicsDevice* device) {
    if (device) {
        // A null target selects the back buffer. This comes before the batch begins, because the
        // composite cannot be read as a texture while it is still being drawn to.
        device->SetRenderTarget(nullptr);
        device->Clear(fw::Color::Black());
    }
    if (GameState::VirtualResolutionInstance) GameState::VirtualResolutionInstance->BeginDraw();
    batch.Begin(fw::SpriteSortMode::Immediate, fw::BlendState::AlphaBlend, fw::SamplerState::PointClamp,
                fw::DepthStencilState::Default, fw::RasterizerState::CullCounterClockwise);
    if (const std::shared_ptr<fw::RenderTarget2D> target = GameState::CompositeTarget) {
        // The whole target: a desktop's larger picture needs a larger one than 1280x720.
        const fw::Vector2 centre(static_cast<float>(target->Width()) / 2.0f,
                                 static_cast<float>(target->Height()) / 2.0f);
        // The centre is both position and origin, so at scale 1 the picture's corner falls on (0,
        // 0).
        batch.Draw(target, centre, fw::Rectangle(0, 0, target->Width(), target->Height()), fw::Color::White(), 0.0f,
                   centre, GameState::CompositeScale, fw::SpriteEffects::None, 1.0f);
    }
    batch.End();
}

void ScreenHost::ChangeScreen(std::shared_ptr<Screen> screen) {
    fw::Log::Line(log::LogChangeScreen);
    // CurrentScreen is untouched, and a second call before the switch replaces the first.
    NextScreen = std::move(screen);
    GameState::SwitchPending = true;
}

}  // namespace game
