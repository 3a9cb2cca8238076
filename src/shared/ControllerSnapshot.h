// A hardware controller read once per frame, so every input query of the frame sees the same
// values and can compare them with the frame before. A copy shares nothing with its source.
#pragma once

#include "shared/ControllerStick.h"

namespace fw {
struct ExtendedGamepad;
}

namespace game {

class ControllerSnapshot {
public:
    ControllerSnapshot() = default;
    // Reads the platform's extended gamepad profile.
    explicit ControllerSnapshot(const fw::ExtendedGamepad& profile);
    ControllerSnapshot(const ControllerSnapshot& other) = default;
    ControllerSnapshot& operator=(const ControllerSnapshot& other) = default;

    bool ButtonA = false;
    bool ButtonB = false;
    bool ButtonX = false;
    bool ButtonY = false;
    bool LeftTrigger = false;
    bool LeftShoulder = false;
    bool RightTrigger = false;
    bool RightShoulder = false;
    ControllerStick DPad;
    ControllerStick LeftStick;
};

}  // namespace game
