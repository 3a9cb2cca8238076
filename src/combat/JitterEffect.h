// The shaking blast a heavy foe leaves when it dies: seven frames from its top-left corner.
#pragma once

#include "combat/TimedEffect.h"
#include "shared/SpriteSheet.h"

namespace game {

class JitterEffect : public TimedEffect {
public:
    // Its sheet, placed by its corner.
    static constexpr SpriteSheet JitterSheet{.FrameWidth = 32, .FrameHeight = 32};
    static constexpr int TickMs = 50;
    static constexpr int LastFrame = 6;  // it ends when the tick count passes this

    explicit JitterEffect(fw::Vector2 position);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    // A light flickering in size, dark in the fifth frame and from the seventh on.
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;
};

}  // namespace game
