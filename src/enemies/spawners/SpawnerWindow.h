// The camera window of the foes that release others: they work only while their position lies
// strictly within 900 units across and 500 up or down of the camera's position.
#pragma once

#include "fw/Math.h"
#include "shared/Camera.h"
#include "shared/GameState.h"

namespace game::spawner {

inline constexpr float ReachAcross = 900.0f;
inline constexpr float ReachUpDown = 500.0f;

inline bool NearCamera(fw::Vector2 at) {
    const Camera* camera = GameState::CameraInstance.get();
    if (!camera) return false;
    const fw::Vector2 c = camera->Position;
    return c.X - ReachAcross < at.X && at.X < c.X + ReachAcross && c.Y - ReachUpDown < at.Y && at.Y < c.Y + ReachUpDown;
}

}  // namespace game::spawner
