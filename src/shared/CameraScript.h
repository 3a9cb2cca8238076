// A queue of scripted camera moves: each holds the camera on a point with a zoom and an easing
// factor for a time, through the camera's one-update goals.
#pragma once

#include <compare>  // fw/GameTime.h uses <=> without including it
#include <vector>

#include "fw/GameTime.h"
#include "fw/Math.h"

namespace game {

class Camera;

class CameraScript {
public:
    CameraScript() = default;

    void Enqueue(fw::Vector2 target, float zoom, float smoothing, float durationMs);
    // Acts on MainGame's camera.
    void Update(const fw::GameTime& gameTime);
    void Update(const fw::GameTime& gameTime, Camera& camera);

    std::vector<fw::Vector2> Targets;
    std::vector<float> Durations;
    std::vector<float> Zooms;
    std::vector<float> Smoothings;
};

}  // namespace game
