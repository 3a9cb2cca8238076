// The quiet layer of the early story: 80 slow, tiny squares drifting left. Like the level layer it
// stands still and draws nothing while disabled (a room that disables the layer wants it gone).
#pragma once

#include <vector>

#include "objects/EffectLayerBase.h"

namespace game {

class ScreenEffectLayer : public EffectLayerBase {
public:
    static constexpr int SpriteCount = 80;

    ScreenEffectLayer();

    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;

    std::vector<SpriteState> Sprites;
};

}  // namespace game
