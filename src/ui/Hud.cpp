#include "ui/Hud.h"

#include "shell/Camera.h"
#include "shell/CueNames.h"
#include "shell/MainGame.h"

namespace game {

void Hud::ShowNotification(const std::string& text, fw::Color colour) {
    if (MainGame::CameraInstance) MainGame::PlaySound(cue::CueNotification, MainGame::CameraInstance->Position);
    Notifications.push_back({text, colour});
}

}  // namespace game
