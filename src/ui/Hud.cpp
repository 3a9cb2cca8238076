#include "ui/Hud.h"

#include "enemies/Enemy.h"
#include "fw/SpriteBatch.h"
#include "names/CueNames.h"
#include "names/TextNames.h"
#include "player/Player.h"
#include "shared/Camera.h"
#include "shared/GameState.h"
#include "shared/VirtualResolution.h"

namespace game {

Hud::Hud() {
    Boss = std::make_shared<Enemy>();
    FillTerminalLines(TerminalLines);
}

void Hud::ShowNotification(const std::string& text, fw::Color colour) {
    if (GameState::CameraInstance) GameState::PlaySound(cue::CueNotification, GameState::CameraInstance->Position);
    for (FloatingText& older : Notifications) older.Position.Y += static_cast<float>(NotificationPitch);
    Notifications.emplace_back(text, colour);
}

bool Hud::FlashOn(int timer) {
    return (timer > 0 && timer < 200) || (timer > 300 && timer < 500) || (timer > 600 && timer < 800) ||
           (timer > 900 && timer < 1100);
}

void Hud::Update(const fw::GameTime& gameTime) {
    const int ms = gameTime.ElapsedGameTime.Milliseconds();
    if (CodeEntryActive) {
        CodeBlink += static_cast<float>(ms);
        if (CodeBlink > static_cast<float>(CodeBlinkPeriodMs)) CodeBlink = 0.0f;
    } else {
        // A save that failed (on any thread) is told here, on the frame's own thread.
        if (GameState::TakeSaveFailure()) ShowNotification(text::TextNotSaved, SaveFailedColour);
        // So is a continue that went on from the slot's backup because its file was damaged.
        if (GameState::TakeSlotRestored()) ShowNotification(text::TextSlotRestored, SaveFailedColour);
        // Every entry ages once a frame; an expired one leaves without skipping its successor.
        for (size_t i = 0; i < Notifications.size();) {
            FloatingText& note = Notifications[i];
            note.Update(gameTime);
            if (note.Life <= 0) {
                Notifications.erase(Notifications.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
        if (HealthPulse > 0.0f) HealthPulse -= static_cast<float>(ms / 2);
        for (int* flash : {&ExtraLifeFlash, &MaxHealthFlash, &MaxEnergyFlash, &MaxThrowablesFlash})
            if (*flash >= 1) *flash -= ms;
    }
    const Player* player = GameState::PlayerInstance.get();
    if (player && static_cast<float>(player->Health) < LowHealthShare * static_cast<float>(player->MaxHealth)) {
        LowHealthBlink += ms;
        if (LowHealthBlink > LowHealthBlinkPeriodMs) LowHealthBlink = 0;
    } else {
        LowHealthBlink = 0;
    }
}

void Hud::Draw(fw::SpriteBatch& batch) {
    const fw::Matrix transform = GameState::VirtualResolutionInstance
                                     ? GameState::VirtualResolutionInstance->GetTransform()
                                     : fw::Matrix::Identity();
    batch.Begin(fw::SpriteSortMode::Immediate, fw::BlendState::NonPremultiplied, fw::SamplerState::PointClamp,
                fw::DepthStencilState::Default, fw::RasterizerState::CullCounterClockwise, nullptr, transform);
    DrawDeveloperCountdown(batch);
    if (const Player* player = GameState::PlayerInstance.get()) {
        DrawPanel(batch, *player);
        for (const FloatingText& note : Notifications) note.Draw(batch);
        DrawCodeEntry(batch);
        DrawBossBar(batch);
        DrawVehicleBar(batch, *player);
        DrawEnding(batch);
        DrawMessagePanel(batch);
        DrawTerminal(batch);
        DrawJukeboxMenus(batch, *player);
    }
    batch.End();
}

}  // namespace game
