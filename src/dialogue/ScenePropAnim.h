// One figure of the staged scene's crowd: it stands in its cell of the crowd sheet and now and then
// hops.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class ScenePropAnim : public LevelObject {
public:
    static constexpr int HopHeight = 4;  // world units
    static constexpr int HopMs = 100;

    ScenePropAnim(fw::Vector2 position, int column, int row);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;

    int HopDelay = 0;           // ms from the last chance to the next
    int Row = 0;                // sheet row; the frame is its column
    int HopTimer = 0;           // ms left in the air
    float HopWaitTimer = 0.0f;  // ms since the last chance to hop
};

}  // namespace game
