// The heads-up display: notifications and the player's values over the play field.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fw/GameTime.h"
#include "fw/Math.h"

namespace fw {
class SpriteBatch;
}

namespace game {

class Enemy;

class Hud {
public:
    // A floating notification line.
    struct Notification {
        std::string Text;
        fw::Color Colour;
    };

    Hud() = default;

    // Plays the notification cue and adds a notification line in the colour.
    void ShowNotification(const std::string& text, fw::Color colour);
    // One frame of the HUD: the life-gain and lives-display timers run down; cancel closes the code
    // keypad or the terminal text panel until their own input arrives.
    void Update(const fw::GameTime& gameTime);
    // Draws the HUD with its own batch (begun and ended here).
    void Draw(fw::SpriteBatch& batch);

    std::vector<Notification> Notifications;
    std::shared_ptr<Enemy> Boss;
    std::string BossName;
    float BossMaxHealth = 0.0f;
    bool BossBarVisible = false;
    // One of the HUD's modal panels is showing (the pad's B button is usable then).
    bool ModalOverlayShown = false;
    bool CodeEntryActive = false;     // the code keypad of a terminal is open
    bool TerminalTextActive = false;  // the terminal text panel is open
    int ExtraLifeFlash = 0;           // ms
    float LivesDisplayTimer = 0.0f;   // ms, runs at half speed
};

}  // namespace game
