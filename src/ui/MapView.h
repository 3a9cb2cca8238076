// The modal map overlay: a zoomed, panned part of the area map in a framed panel with the current
// objective, a legend and two buttons (centre between the current and objective rooms, close).
// Keys and a controller steer it too: directions pan, zoom keys zoom, confirm centres, cancel
// closes. It pauses play, not the music or the menu's own sounds.
#pragma once

#include <optional>
#include <string>

#include "fw/GameTime.h"
#include "fw/GestureSample.h"
#include "fw/Math.h"

namespace fw {
class SpriteBatch;
}

namespace game {

// One frame's keys and buttons on the map: close (cancel), centre (confirm), pan directions
// (-1, 0 or 1 each; Y down), zoom direction (-1 out, 1 in, 0 none) and wheel notches (up +).
struct MapKeys {
    bool Close = false;
    bool Centre = false;
    int PanX = 0;
    int PanY = 0;
    int Zoom = 0;
    int Wheel = 0;
};

class MapView {
public:
    static constexpr float MinZoom = 1.4f;
    static constexpr float MaxZoom = 4.4f;
    static constexpr int PanMargin = 20;
    static inline const fw::Rectangle CloseButton{1070, 585, 75, 40};
    static inline const fw::Rectangle CentreButton{925, 585, 75, 40};

    // Keyboard and controller steering: screen pixels the view pans a frame, zoom change a frame
    // while a zoom key is held, and a wheel notch's zoom change.
    static constexpr float KeyPanPixels = 10.0f;
    static constexpr float KeyZoomStep = 0.05f;
    static constexpr float WheelZoomStep = 0.4f;

    MapView() = default;

    // One frame while open: reads the tap, the map action, the keys and at most one gesture.
    void Update(const fw::GameTime& gameTime);
    // The same with the frame's input given (tap (-1, -1) when none).
    void Step(int milliseconds, fw::Vector2 tap, bool mapPressed, const std::optional<fw::GestureSample>& gesture,
              const MapKeys& keys = MapKeys());
    // This frame's map keys from the input service.
    static MapKeys ReadKeys();
    // The bottom line's hint in the wording of the input used last.
    static std::string Hint();
    // How the map opens, in the same wording: the new-places notice's second line.
    static std::string OpenHint();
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
    void Steer(const MapKeys& keys);
};

}  // namespace game
