// An upright vent that erupts on a fixed clock: a phase step every 2000 ms takes it from idling to
// erupting to dying down. While the column blazes a player inside it gets the hazard reaction; one
// who drops fully into the mouth gets it at any time; the rims are safe ground.
#pragma once

#include "objects/structures/JetVentBase.h"

namespace game {

class JetVent : public JetVentBase {
public:
    static constexpr float PhaseStepMs = 2000.0f;
    static constexpr SpriteSheet GlowSheet{.FrameWidth = 30, .FrameHeight = 100};  // its light's frames

    explicit JetVent(fw::Vector2 position);

    int Orientation() const override { return 1; }
    // The light over its column, frame by frame (the directed vent has none).
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;

    float PhaseTimer = 0.0f;  // ms since the last phase step

protected:
    void StepPhaseClock(float ms) override;
};

}  // namespace game
