// An explosion at a point: five frames of the effect sheet, then gone.
#pragma once

#include "combat/TimedEffect.h"

namespace game {

class BlastEffect : public TimedEffect {
public:
    static constexpr int TickMs = 50;
    static constexpr int LastFrame = 4;  // it ends when the tick count passes this

    // Depth 70.000 to 89.999; row picks the look on the effect sheet.
    BlastEffect(fw::Vector2 position, int row);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;

    int Row = 0;
};

}  // namespace game
