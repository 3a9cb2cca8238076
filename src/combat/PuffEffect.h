// A puff of smoke that loops its five frames while it grows and thins, until it has faded out.
#pragma once

#include "combat/TimedEffect.h"

namespace game {

class PuffEffect : public TimedEffect {
public:
    static constexpr int TickMs = 50;
    static constexpr int FrameCount = 5;
    static constexpr float AlphaStep = 0.02f;  // per update
    static constexpr float ScaleStep = 0.06f;  // per update

    // Depth 70.000 to 89.999; row picks the look on the effect sheet.
    PuffEffect(fw::Vector2 position, int row);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;

    float Alpha = 1.0f;
    int Row = 0;
    float Scale = 1.0f;
};

}  // namespace game
