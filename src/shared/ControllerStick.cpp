/*
 * Holds four direction flags and two separately allocated axes, with the pad and copy constructors
 * both passing plain values to the six-argument one. Copies therefore never share an axis.
 */
#include "shared/ControllerStick.h"

#include "fw/ExtendedGamepad.h"

namespace game {

ControllerStick::ControllerStick()
    : XAxis(std::make_unique<ControllerAxis>(0.0f)), YAxis(std::make_unique<ControllerAxis>(0.0f)) {}

ControllerStick::ControllerStick(const fw::ControllerDirectionPad& pad)
    : ControllerStick(pad.Up.IsPressed, pad.Down.IsPressed, pad.Left.IsPressed, pad.Right.IsPressed, pad.XAxis.Value,
                      pad.YAxis.Value) {}

ControllerStick::ControllerStick(bool up, bool down, bool left, bool right, float x, float y)
    : Up(up),
      Down(down),
      Left(left),
      Right(right),
      XAxis(std::make_unique<ControllerAxis>(x)),
      YAxis(std::make_unique<ControllerAxis>(y)) {}

// A source without an axis object reads as 0, so the copy still gets both axes.
ControllerStick::ControllerStick(const ControllerStick& other)
    : ControllerStick(other.Up, other.Down, other.Left, other.Right, other.XAxis ? other.XAxis->Value : 0.0f,
                      other.YAxis ? other.YAxis->Value : 0.0f) {}

ControllerStick& ControllerStick::operator=(const ControllerStick& other) {
    if (this != &other) {
        // The copy is built first: should an allocation throw, this stick keeps its old state. Its
        // axes are then moved over, which frees the old ones.
        ControllerStick copy(other);
        Up = copy.Up;
        Down = copy.Down;
        Left = copy.Left;
        Right = copy.Right;
        XAxis = std::move(copy.XAxis);
        YAxis = std::move(copy.YAxis);
    }
    return *this;
}

}  // namespace game
