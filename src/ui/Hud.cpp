/*
 * Keeps the notification stack and the short timers, and opens the batches in which the HUD is
 * drawn. Update turns failures reported elsewhere into notices, then ages the stack and runs the
 * timers down; the sections of Draw only read what it left. Notices about the player's data share
 * the stack but are skipped by Draw and painted by DrawDataNotices in a batch of their own. An
 * open keypad halts all of this except its own blink and the low-health one, so reported failures
 * are not collected until it closes.
 */
#include "ui/Hud.h"

#include <algorithm>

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
    // The shift comes before the append, so the new entry alone stays at 100: after three quick
    // calls the rows are 188, 144 and 100.
    for (FloatingText& older : Notifications) older.Position.Y += static_cast<float>(NotificationPitch);
    Notifications.emplace_back(text, colour);
}

void Hud::ShowDataNotice(const std::string& text) {
    ShowNotification(text, SaveFailedColour);
    // The entry just appended is the last one, so back() is the notice itself.
    Notifications.back().AboutData = true;
}

bool Hud::FlashOn(int timer) {
    // The bounds are strict, so 1100 itself is dark and the first flash begins on the next
    // countdown; 100 ms gaps part the flashes, as from 900 down to 800.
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
        if (GameState::TakeSaveFailure()) ShowDataNotice(text::TextNotSaved);
        // So is a write of the settings that failed, and a continue that went on from the slot's
        // backup because its file was damaged.
        if (GameState::TakeSettingsFailure()) ShowDataNotice(text::TextSettingsNotSaved);
        if (GameState::TakeSlotRestored()) ShowDataNotice(text::TextSlotRestored);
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
        // Integer halving makes the pulse run at about half speed: a 17 ms frame takes 8 from it.
        if (HealthPulse > 0.0f) HealthPulse -= static_cast<float>(ms / 2);
        for (int* flash : {&ExtraLifeFlash, &MaxHealthFlash, &MaxEnergyFlash, &MaxThrowablesFlash})
            if (*flash >= 1) *flash -= ms;
    }
    const Player* player = GameState::PlayerInstance.get();
    // This runs with the keypad open too. At a maximum of 10, health 2 blinks and health 4 puts
    // the timer back to 0.
    if (player && static_cast<float>(player->Health) < LowHealthShare * static_cast<float>(player->MaxHealth)) {
        LowHealthBlink += ms;
        if (LowHealthBlink > LowHealthBlinkPeriodMs) LowHealthBlink = 0;
    } else {
        LowHealthBlink = 0;
    }
}

namespace {
namespace hud {

void BeginScreenBatch(fw::SpriteBatch& batch) {
    const fw::Matrix transform = GameState::VirtualResolutionInstance
                                     ? GameState::VirtualResolutionInstance->GetTransform()
                                     : fw::Matrix::Identity();
    batch.Begin(fw::SpriteSortMode::Immediate, fw::BlendState::NonPremultiplied, fw::SamplerState::PointClamp,
                fw::DepthStencilState::Default, fw::RasterizerState::CullCounterClockwise, nullptr, transform);
}

}  // namespace hud
}  // namespace

void Hud::Draw(fw::SpriteBatch& batch) {
    hud::BeginScreenBatch(batch);
    // The countdown stands outside the player check, so it shows even with no player.
    DrawDeveloperCountdown(batch);
    if (const Player* player = GameState::PlayerInstance.get()) {
        DrawPanel(batch, *player);
        for (const FloatingText& note : Notifications)
            if (!note.AboutData) note.Draw(batch);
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

void Hud::DrawDataNotices(fw::SpriteBatch& batch) const {
    if (!GameState::PlayerInstance) return;
    const bool any = std::any_of(Notifications.begin(), Notifications.end(),
                                 [](const FloatingText& note) { return note.AboutData; });
    if (!any) return;
    hud::BeginScreenBatch(batch);
    for (const FloatingText& note : Notifications)
        if (note.AboutData) note.Draw(batch);
    batch.End();
}

}  // namespace game
