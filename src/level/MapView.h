// The modal map overlay of the area map.
#pragma once

namespace game {

class MapView {
public:
    MapView() = default;

    bool IsOpen = false;
    float Zoom = 3.2f;
};

}  // namespace game
