// The modal map overlay of the area map.
#pragma once

namespace game {

class MapView {
public:
    MapView() = default;

    bool IsOpen = false;
    int BlinkTimer = 0;  // ms, below 1000; the area map's highlights blink on it
    float Zoom = 3.2f;
};

}  // namespace game
