// Base of the full-screen effect layers: a field of small sprites drifting left across the view over
// the level. One layer is current at a time (GameState::ScreenEffect); the gameplay screen updates it
// once per frame and draws it in its level pass. Layers are not level objects.
#pragma once

#include "fw/GameTime.h"
#include "fw/Math.h"

namespace fw {
class SpriteBatch;
}

namespace game {

// One sprite of a layer.
struct SpriteState {
    fw::Vector2 Position;  // top-left corner, world units
    fw::Vector2 Velocity;  // world units per frame
    float Scale = 1.0f;
    int Alpha = 255;  // 0..255
};

class EffectLayerBase {
public:
    EffectLayerBase() = default;
    virtual ~EffectLayerBase() = default;

    // Draws into the level pass's batch, under the camera transform; the base draws nothing.
    virtual void Draw(fw::SpriteBatch&) {}
    // One frame of the layer; the base does nothing.
    virtual void Update(const fw::GameTime&) {}

    // Cleared by the loads of the rooms that want no layer: the layer then stands still, unseen.
    bool Enabled = true;
};

}  // namespace game
