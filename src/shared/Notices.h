// What play tells the player on the HUD, as the kinds write it: notifications, the boss bar, the
// panel's flashes and health pulse, and the state of the two modal panels the objects open (the
// code keypad and the text terminal). The HUD implements these notices and draws them, so a kind
// that tells the player something needs nothing of the HUD.
#pragma once

#include <memory>
#include <string>

#include "fw/Math.h"

namespace game {

class Enemy;

class Notices {
public:
    static constexpr int FlashMs = 1100;  // what the writers set a panel flash to
    static constexpr int MaxCodeLength = 8;

    virtual ~Notices() = default;

    // The notices of the HUD the game shows, or null while there is none (asked of the source the
    // application registers in GameState::NoticesSourceInstance).
    static Notices* Current();

    // Plays the notification cue and puts a new notification on top of the stack.
    virtual void ShowNotification(const std::string& text, fw::Color colour) = 0;

    // The boss bar.
    std::string BossName;
    std::shared_ptr<Enemy> Boss;  // never null: a placeholder until a fight sets it
    bool BossBarVisible = false;
    float BossMaxHealth = 0.0f;
    // The panel.
    float HealthPulse = 0.0f;    // ms at half speed; the filled health pips pulse while positive
    int ExtraLifeFlash = 0;      // ms; the panel flashes yellow
    int MaxHealthFlash = 0;      // green
    int MaxEnergyFlash = 0;      // blue
    int MaxThrowablesFlash = 0;  // grey
    // The code keypad.
    bool CodeEntryActive = false;
    int CodeCursor = 0;      // highlighted keypad key 1..12
    float CodeBlink = 0.0f;  // ms, 0..1000
    std::string EnteredCode;
    // The text terminal.
    bool TerminalOpen = false;
    int TerminalTop = 0;  // first terminal line shown, 0..487
};

}  // namespace game
