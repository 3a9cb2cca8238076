// A source of smoke puffs, held by MainGame::SmokeSources. The gameplay frame removes it once its
// life is below 1.
#pragma once

#include "fw/GameTime.h"
#include "fw/Math.h"

namespace fw {
class SpriteBatch;
}

namespace game {

class SmokeSource {
public:
    SmokeSource() = default;
    virtual ~SmokeSource() = default;
    SmokeSource(const SmokeSource&) = delete;
    SmokeSource& operator=(const SmokeSource&) = delete;

    // One frame; a kind lowers Life as the smoke thins.
    virtual void Update(const fw::GameTime& gameTime);
    // Draws into the level pass's batch (camera transform, sorted by depth).
    virtual void Draw(fw::SpriteBatch& batch);

    fw::Vector2 Position;
    float Life = 255.0f;  // below 1 the source is gone
    float Depth = 0.0f;
};

}  // namespace game
