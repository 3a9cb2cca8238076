// A hardware controller's directional pad or thumbstick as read in one frame: four pressed states
// and two axes (X -1 left to 1 right, Y -1 down to 1 up).
#pragma once

#include <memory>

#include "shared/ControllerAxis.h"

namespace fw {
struct ControllerDirectionPad;
}

namespace game {

class ControllerStick {
public:
    ControllerStick();
    // Reads the platform's direction pad.
    explicit ControllerStick(const fw::ControllerDirectionPad& pad);
    ControllerStick(bool up, bool down, bool left, bool right, float x, float y);
    // A copy that owns new axis objects.
    ControllerStick(const ControllerStick& other);
    ControllerStick& operator=(const ControllerStick& other);

    bool Up = false;
    bool Down = false;
    bool Left = false;
    bool Right = false;
    std::unique_ptr<ControllerAxis> XAxis;
    std::unique_ptr<ControllerAxis> YAxis;
};

}  // namespace game
