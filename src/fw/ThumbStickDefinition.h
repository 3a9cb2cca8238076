// The on-screen pad's thumbstick: a knob over a ring, centred on its position.
#pragma once

#include <memory>

#include "fw/Math.h"

namespace fw {

class Texture2D;

struct ThumbStickDefinition {
    std::shared_ptr<Texture2D> Texture;  // the knob
    Rectangle TextureRect;
    std::shared_ptr<Texture2D> BaseTexture;  // the ring while the stick is idle
    Rectangle BaseRect;
    std::shared_ptr<Texture2D> ActiveBaseTexture;  // the ring while a finger holds the stick
    Rectangle ActiveBaseRect;
    Vector2 Position;  // centre, back-buffer pixels
    float Scale = 1.0f;

    // Full deflection: the ring's radius (the knob's when there is no ring).
    float TravelRadius() const {
        int w = BaseRect.Width > 0 ? BaseRect.Width : TextureRect.Width;
        float r = static_cast<float>(w) * 0.5f * Scale;
        return r > 1.0f ? r : 1.0f;
    }
    // A new touch this close to the centre takes the stick.
    float CaptureRadius() const { return TravelRadius() * 1.25f; }
};

}  // namespace fw
