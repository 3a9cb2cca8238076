#include "ui/Hud.h"

#include "fw/SpriteBatch.h"
#include "shell/Camera.h"
#include "shell/CueNames.h"
#include "shell/InputState.h"
#include "shell/MainGame.h"

namespace game {

void Hud::ShowNotification(const std::string& text, fw::Color colour) {
    if (MainGame::CameraInstance) MainGame::PlaySound(cue::CueNotification, MainGame::CameraInstance->Position);
    Notifications.push_back({text, colour});
}

void Hud::Update(const fw::GameTime& gameTime) {
    const int ms = gameTime.ElapsedGameTime.Milliseconds();
    if (ExtraLifeFlash > 0) ExtraLifeFlash -= ms;
    if (LivesDisplayTimer > 0.0f) LivesDisplayTimer -= static_cast<float>(ms) / 2.0f;
    if ((CodeEntryActive || TerminalTextActive) && InputState::CancelPressed()) {
        CodeEntryActive = false;
        TerminalTextActive = false;
    }
}

void Hud::Draw(fw::SpriteBatch& batch) {
    batch.Begin(fw::SpriteSortMode::Immediate, fw::BlendState::AlphaBlend, fw::SamplerState::PointClamp,
                fw::DepthStencilState::Default, fw::RasterizerState::CullCounterClockwise);
    batch.End();
}

}  // namespace game
