// Base of the timed effects (bursts, rings, flashes) held by MainGame::TimedEffects. The gameplay
// frame removes an effect once its active flag falls.
#pragma once

#include "fw/GameTime.h"
#include "fw/Math.h"

namespace fw {
class SpriteBatch;
}

namespace game {

class TimedEffect {
public:
    TimedEffect() = default;
    virtual ~TimedEffect() = default;
    TimedEffect(const TimedEffect&) = delete;
    TimedEffect& operator=(const TimedEffect&) = delete;

    // One frame; a kind clears Active when it has played out.
    virtual void Update(const fw::GameTime& gameTime);
    // Draws into the level pass's batch (camera transform, sorted by depth).
    virtual void Draw(fw::SpriteBatch& batch);

    fw::Vector2 Position;
    bool Active = true;  // false: the effect has played out
    float Depth = 0.0f;
};

}  // namespace game
