// An orb fired in fans of three (see GhostedOrb), drawn at a steady size with its ghosts at falling
// depths; it keeps the stock wall reaction.
#pragma once

#include "combat/GhostedOrb.h"

namespace game {

class FanOrb : public GhostedOrb {
public:
    static constexpr float Scale = PixelScale;
    static constexpr float GhostDepthStep = 0.1f;
    static constexpr int OrbDamage = 5;

    FanOrb(fw::Vector2 position, fw::Vector2 velocity);

    void Draw(fw::SpriteBatch& batch) override;
};

}  // namespace game
