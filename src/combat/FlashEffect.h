// A bright flash in six frames. Kept as a kind of its own although nothing makes one yet.
#pragma once

#include "combat/TimedEffect.h"
#include "shared/SpriteSheet.h"

namespace game {

class FlashEffect : public TimedEffect {
public:
    static constexpr SpriteSheet FlashSheet{.FrameWidth = 48, .FrameHeight = 48, .Origin = {24.0f, 24.0f}};
    static constexpr int TickMs = 60;
    static constexpr int LastFrame = 5;  // it ends when the tick count passes this

    explicit FlashEffect(fw::Vector2 position);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
};

}  // namespace game
