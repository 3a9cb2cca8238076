// The boss orb's twin: it hits a little harder and, instead of dying on tiles, turns back up or down
// off every solid cell it meets (with a cue), keeping its sideways speed, so it passes walls.
#pragma once

#include "combat/BossOrb.h"

namespace game {

class ReboundingBossOrb : public BossOrb {
public:
    static constexpr int TwinDamage = 5;
    static constexpr int BoxHalf = 5;  // half the side of the box it meets the cells with

    ReboundingBossOrb(fw::Vector2 position, fw::Vector2 velocity);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    // The first solid cell of its own cell and those left, above and above-left that its 10x10 box
    // meets turns its vertical motion, with the bounce cue. Closed gates do not stop it.
    void BounceTiles();
};

}  // namespace game
