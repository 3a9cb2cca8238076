/*
 * Reads the current camera through MainGame; without one, callers get their own fallback position
 * or the identity matrix.
 */
#include "shell/GameQuery.h"

#include "shell/Camera.h"
#include "shell/MainGame.h"

namespace game::query {

fw::Vector2 CameraPosition(fw::Vector2 fallback) {
    return MainGame::CameraInstance ? MainGame::CameraInstance->Position : fallback;
}

fw::Matrix CameraTransform() {
    return MainGame::CameraInstance ? MainGame::CameraInstance->GetTransform() : fw::Matrix::Identity();
}

}  // namespace game::query
