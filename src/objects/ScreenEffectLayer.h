// The full-screen effect layer the gameplay screen updates and draws over the level.
#pragma once

#include "fw/GameTime.h"

namespace fw {
class SpriteBatch;
}

namespace game {

class ScreenEffectLayer {
public:
    ScreenEffectLayer() = default;
    virtual ~ScreenEffectLayer() = default;

    // One frame of the layer (each kind animates its own).
    virtual void Update(const fw::GameTime&) {}
    // Draws into the level pass's batch, under the camera transform.
    virtual void Draw(fw::SpriteBatch&) {}

    bool Enabled = false;
};

}  // namespace game
