// A one-frame camera request of the camera zones and the level script: while Active is set the
// gameplay frame points the camera at Position with this zoom and smoothing, then clears Active.
#pragma once

#include "fw/Math.h"

namespace game {

struct CameraRequest {
    bool Active = false;
    fw::Vector2 Position;
    float Zoom = 1.0f;
    float Smoothing = 0.05f;      // follow smoothing
    float ZoomSmoothing = 0.05f;  // smoothing of the zoom change
};

}  // namespace game
