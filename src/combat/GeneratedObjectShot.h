// The generated object's invisible shot: three quick steps a frame, hurting every foe it overlaps at
// each step (10), and it flies on through them; only leaving the view ends it.
#pragma once

#include "combat/Projectile.h"

namespace game {

class GeneratedObjectShot : public Projectile {
public:
    static constexpr int DefaultDamage = 10;
    static constexpr int StepsPerUpdate = 3;

    GeneratedObjectShot(fw::Vector2 position, fw::Vector2 velocity);

    void Update(const fw::GameTime& gameTime) override;
    void OnHitWall(int column, int row) override;
};

}  // namespace game
