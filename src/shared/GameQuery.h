// Small questions about the camera of the game's shared state that many subsystems ask, answered in
// one place.
#pragma once

#include "fw/Math.h"

namespace game::query {

// The camera's centre, or the fallback while there is no camera (before the content is loaded,
// and in tests that build none).
fw::Vector2 CameraPosition(fw::Vector2 fallback = fw::Vector2(0.0f, 0.0f));
// The camera's view transform, or the identity while there is no camera.
fw::Matrix CameraTransform();

}  // namespace game::query
