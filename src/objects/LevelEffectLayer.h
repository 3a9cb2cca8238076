// The fast layer: 12 streaks, or 36 large sprites in its heavy form (late in the story), rushing
// left. It stands still and draws nothing while disabled.
#pragma once

#include <vector>

#include "objects/EffectLayerBase.h"

namespace game {

class LevelEffectLayer : public EffectLayerBase {
public:
    static constexpr int LightCount = 12;
    static constexpr int HeavyCount = 36;

    explicit LevelEffectLayer(bool heavy);

    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;

    std::vector<SpriteState> Sprites;
    bool Heavy = false;
    int Count = LightCount;  // sprites made
};

}  // namespace game
