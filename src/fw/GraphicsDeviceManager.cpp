/*
 * Hands display settings to the Game; a toggle flips the flag and is counted before they are
 * applied.
 */
#include "fw/GraphicsDeviceManager.h"

#include "fw/Game.h"

namespace fw {

GraphicsDeviceManager::GraphicsDeviceManager(Game& game) : game_(game) {}

void GraphicsDeviceManager::ApplyChanges() { game_.ApplyGraphicsChanges(); }

void GraphicsDeviceManager::ToggleFullScreen() {
    IsFullScreen = !IsFullScreen;
    ++playerSwitches_;
    ApplyChanges();
}

}  // namespace fw
