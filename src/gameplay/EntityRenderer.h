// The glow layer: what shines in the world, added sprite by sprite onto black; the composite effect
// lights the level image with it. The sections of the player, objects, foes and effects add their own
// glows here as those parts arrive; the frame (batch state, order) and the decorations are here now.
#pragma once

namespace fw {
class SpriteBatch;
}

namespace game {

class EntityRenderer {
public:
    EntityRenderer() = default;

    // Draws the layer into the current target with its own batch (begun and ended here).
    void Draw(fw::SpriteBatch& batch);
};

}  // namespace game
