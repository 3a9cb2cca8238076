/*
 * Both answers read the shared camera afresh at each call and test it first, so callers need no
 * null check.
 */
#include "shared/GameQuery.h"

#include "shared/Camera.h"
#include "shared/GameState.h"

namespace game::query {

fw::Vector2 CameraPosition(fw::Vector2 fallback) {
    return GameState::CameraInstance ? GameState::CameraInstance->Position : fallback;
}

fw::Matrix CameraTransform() {
    return GameState::CameraInstance ? GameState::CameraInstance->GetTransform() : fw::Matrix::Identity();
}

}  // namespace game::query
