/*
 * Plays queued camera moves one at a time. The four vectors run in parallel, index 0 being the
 * current move, so they must grow and shrink together.
 */
#include "shared/CameraScript.h"

#include "shared/Camera.h"
#include "shared/GameState.h"

namespace game {

void CameraScript::Enqueue(fw::Vector2 target, float zoom, float smoothing, float durationMs) {
    Targets.push_back(target);
    Zooms.push_back(zoom);
    Smoothings.push_back(smoothing);
    Durations.push_back(durationMs);
}

void CameraScript::Update(const fw::GameTime& gameTime) {
    if (GameState::CameraInstance) Update(gameTime, *GameState::CameraInstance);
}

void CameraScript::Update(const fw::GameTime& gameTime, Camera& camera) {
    if (Durations.empty()) return;
    Durations[0] -= static_cast<float>(gameTime.ElapsedGameTime.Milliseconds());
    camera.SetTarget(Targets[0], Smoothings[0]);
    camera.SetZoom(Zooms[0], Smoothings[0]);
    // Checked after the goals are set, so even a zero duration steers one step. Time overrun is
    // not passed to the next move.
    if (Durations[0] <= 0.0f) {
        Targets.erase(Targets.begin());
        Durations.erase(Durations.begin());
        Zooms.erase(Zooms.begin());
        Smoothings.erase(Smoothings.begin());
    }
}

}  // namespace game
