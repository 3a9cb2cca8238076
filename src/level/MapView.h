// The modal map overlay: a zoomed, panned part of the area map in a framed panel with the current
// objective, a legend and two buttons (centre between the current and objective rooms, close).
#pragma once

#include <optional>

#include "fw/GameTime.h"
#include "fw/GestureSample.h"
#include "fw/Math.h"

namespace fw {
class SpriteBatch;
}

namespace game {

class MapView {
public:
    static constexpr float MinZoom = 1.4f;
    static constexpr float MaxZoom = 4.4f;
    static constexpr int PanMargin = 20;
    static inline const fw::Rectangle CloseButton{1070, 585, 75, 40};
    static inline const fw::Rectangle CentreButton{925, 585, 75, 40};

    MapView() = default;

    // One frame while open: reads the tap, the map action and at most one gesture.
    void Update(const fw::GameTime& gameTime);
    // The same with the frame's input given (tap (-1, -1) when none).
    void Step(int milliseconds, fw::Vector2 tap, bool mapPressed, const std::optional<fw::GestureSample>& gesture);
    // The view point halfway between the current room's and the objective room's centres.
    void CentreOnRooms();
    // Draws into a batch begun by the gameplay screen's overlay pass (camera transform).
    void Draw(fw::SpriteBatch& batch);

    bool IsOpen = false;
    int BlinkTimer = 0;  // ms, below 1000 after each update; the area map's highlights blink on it
    float Zoom = 3.2f;

private:
    void Close();
    void ReadGesture(const fw::GestureSample& gesture);
};

}  // namespace game
