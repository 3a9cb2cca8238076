// The heads-up display: notifications and the player's values over the play field.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fw/Math.h"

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

    std::vector<Notification> Notifications;
    std::shared_ptr<Enemy> Boss;
    std::string BossName;
    float BossMaxHealth = 0.0f;
    bool BossBarVisible = false;
    // One of the HUD's modal panels is showing (the pad's B button is usable then).
    bool ModalOverlayShown = false;
    int LifeGainTimer = 0;            // ms
    float LivesDisplayTimer = 0.0f;   // ms, runs at half speed
};

}  // namespace game
