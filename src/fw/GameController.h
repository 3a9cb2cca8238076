// Hardware game controllers (an SDL game controller on the desktop), each offered through an
// extended gamepad profile, with a pause handler called when its start or guide button goes
// down. Controllers come and go through the SDL bridge or through fw::input's injection.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fw/ExtendedGamepad.h"

namespace fw {

// The controls a controller reports, named for scripts as SDL names them ("a", "dpup",
// "leftx", ...).
enum class ControllerElement : int {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    LeftX,
    LeftY,
    RightX,
    RightY,
    LeftTrigger,
    RightTrigger,
};

class GameController {
public:
    using PausedHandler = std::function<void(GameController&)>;

    // An analogue control counts as pressed beyond this.
    static constexpr float PressThreshold = 0.25f;

    // The connected controllers, in the order they connected.
    static std::vector<std::shared_ptr<GameController>> Controllers();
    // True while at least one controller is connected.
    static bool IsConnected();

    // The profile; it stays readable (frozen at its last values) after the controller is gone.
    std::shared_ptr<const ExtendedGamepad> GetExtendedGamepad() const { return gamepad_; }
    const std::string& VendorName() const { return name_; }
    int64_t DeviceId() const { return deviceId_; }
    bool IsAttached() const { return attached_; }

    // Called on the loop thread when start or guide goes down.
    PausedHandler ControllerPausedHandler;

    // Names as scripts write them (case ignored): SDL's names, plus "ButtonA", "DPadUp", "LB",
    // "RT" and the like.
    static std::optional<ControllerElement> ElementFromName(std::string_view name);
    static bool IsAxis(ControllerElement element);

    // Framework internals (SDL bridge and fw::input). A device id connected twice is one
    // controller.
    static std::shared_ptr<GameController> Connect(int64_t deviceId, std::string name);
    static void Disconnect(int64_t deviceId);
    static std::shared_ptr<GameController> Find(int64_t deviceId);
    // A button goes down or up; a trigger goes to 1 or 0; the stick axes ignore this.
    void SetButton(ControllerElement element, bool down);
    // Axes as SDL reports them, -1..1 with Y down positive; triggers 0..1. A button takes a value
    // above PressThreshold as down.
    void SetAxis(ControllerElement element, float value);
    static void Reset();

    GameController(int64_t deviceId, std::string name);

private:
    void Recompute();

    int64_t deviceId_;
    std::string name_;
    bool attached_ = true;
    std::shared_ptr<ExtendedGamepad> gamepad_;
    // Raw values by element, in SDL's conventions.
    float raw_[static_cast<int>(ControllerElement::RightTrigger) + 1] = {};
};

}  // namespace fw
