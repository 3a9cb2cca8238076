// One button of the on-screen pad: where it is, how it looks, which gamepad button it presses.
#pragma once

#include <memory>

#include "fw/Buttons.h"
#include "fw/Math.h"

namespace fw {

class Texture2D;

struct ButtonDefinition {
    std::shared_ptr<Texture2D> Texture;
    float Scale = 1.0f;
    Vector2 Position;  // top-left corner, back-buffer pixels
    ::fw::Buttons Button = ::fw::Buttons::None;
    Rectangle TextureRect;   // source rectangle; its size times Scale is the touch area
    bool Highlight = false;  // drawn pulsing while not pressed
    bool Enabled = true;     // a disabled button is drawn dimmed and ignores touches

    // The touch area in back-buffer pixels (left and top edges inside, right and bottom outside).
    bool Contains(Vector2 p) const {
        float w = static_cast<float>(TextureRect.Width) * Scale;
        float h = static_cast<float>(TextureRect.Height) * Scale;
        return p.X >= Position.X && p.X < Position.X + w && p.Y >= Position.Y && p.Y < Position.Y + h;
    }
};

}  // namespace fw
