// The heads-up display: the notification stack, the player panel, the boss bar and the HUD's
// modal overlays (code keypad, text terminal), with the short timers that make the panel flash.
// The kinds write its notices (shared/Notices.h); its drawing reads them with the player's values.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "fw/GameTime.h"
#include "fw/Math.h"
#include "shared/Notices.h"
#include "ui/FloatingText.h"

namespace fw {
class SpriteBatch;
}

namespace game {

class Enemy;
class Player;

class Hud : public Notices {
public:
    static constexpr int TerminalLineCount = 505;
    static constexpr int TerminalTopMax = 487;  // sixteen lines from here end inside the text
    static constexpr int TerminalLinesShown = 16;
    // A box with its frame is 40 high: one row per notification keeps every one readable.
    static constexpr int NotificationPitch = 44;
    static constexpr int CodeBlinkPeriodMs = 1000;
    static constexpr int LowHealthBlinkPeriodMs = 1000;
    static constexpr float LowHealthShare = 0.3f;  // health below this share of the maximum blinks
    static constexpr fw::Color SaveFailedColour{255, 96, 96, 255};

    Hud();

    // Plays the notification cue and puts a new notification on top of the stack at y 100; the
    // older ones step down one row at once, so no box is ever drawn over another.
    void ShowNotification(const std::string& text, fw::Color colour) override;
    // A notification about the player's data (a save or the settings not kept, a slot brought back
    // from its backup): in the stack as any other, drawn by DrawDataNotices above the play's boxes.
    void ShowDataNotice(const std::string& text);
    // One frame: notifications age and slide in or out, pulse and flash timers run down, the low-health and
    // keypad blinks advance. While the keypad is open only the blinks move.
    void Update(const fw::GameTime& gameTime);
    // Draws the whole HUD in its own batch (begun and ended here) under the resolution transform,
    // all but the notices about the player's data.
    void Draw(fw::SpriteBatch& batch);
    // Draws the notices about the player's data in a batch of their own, once the play's boxes and
    // bubbles are drawn: nothing of play hides them.
    void DrawDataNotices(fw::SpriteBatch& batch) const;

    // A flash timer shows four 200 ms flashes after it is set to 1100.
    static bool FlashOn(int timer);

    std::vector<FloatingText> Notifications;  // oldest first
    std::array<std::string, TerminalLineCount> TerminalLines;
    int LowHealthBlink = 0;  // ms, 0..1000; 0 while health is not low
    // One of the HUD's modal panels is showing (the pad's B button is usable then).
    bool ModalOverlayShown = false;

private:
    // Sections of Draw, in drawing order.
    void DrawDeveloperCountdown(fw::SpriteBatch& batch) const;
    fw::Color PanelColour(const Player& player) const;
    void DrawPanel(fw::SpriteBatch& batch, const Player& player) const;
    void DrawCounters(fw::SpriteBatch& batch, const Player& player) const;
    void DrawBarFrames(fw::SpriteBatch& batch, const Player& player, fw::Color colour) const;
    void DrawHealthPips(fw::SpriteBatch& batch, const Player& player) const;
    void DrawEnergy(fw::SpriteBatch& batch, const Player& player, fw::Color colour) const;
    void DrawThrowables(fw::SpriteBatch& batch, const Player& player) const;
    void DrawCodeEntry(fw::SpriteBatch& batch) const;
    void DrawBossBar(fw::SpriteBatch& batch) const;
    void DrawVehicleBar(fw::SpriteBatch& batch, const Player& player) const;
    void DrawEnding(fw::SpriteBatch& batch) const;
    void DrawMessagePanel(fw::SpriteBatch& batch) const;
    void DrawTerminal(fw::SpriteBatch& batch) const;
    void DrawJukeboxMenus(fw::SpriteBatch& batch, const Player& player) const;
};

// The terminal's text, one entry a line.
void FillTerminalLines(std::array<std::string, Hud::TerminalLineCount>& lines);

}  // namespace game
