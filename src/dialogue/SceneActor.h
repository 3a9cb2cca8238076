// One of the staged scene's three actors: it walks up into place, stands, and after a while takes
// its final pose. The outer two wake the scene's controller when they reach their mark.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class SceneActor : public LevelObject {
public:
    static constexpr int FinalPose = 4;

    SceneActor(fw::Vector2 position, int variant);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;

    int Variant = 0;  // 0..2: sheet row, mark and timing
};

}  // namespace game
