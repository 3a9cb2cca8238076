// A figure of the staged scene that paces on the spot: eight steps, a short rest, again. The one on
// the right half of the view faces the other way.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class SceneWalker : public LevelObject {
public:
    static constexpr int LastFrame = 7;

    SceneWalker(fw::Vector2 position, fw::Vector2 direction);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;

    int Pause = 0;  // ms of rest left after a cycle
};

}  // namespace game
