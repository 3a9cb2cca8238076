// A hazard ray: invisible, it runs its whole flight in one update and stops at the first solid cell.
// Instead of hurting the player it does to him what a hazard cell does: he is held and sent back to
// his checkpoint. Nothing fires it yet.
#pragma once

#include "combat/Projectile.h"

namespace game {

class HazardRay : public Projectile {
public:
    static constexpr int HazardBoxHalf = 4;
    HazardRay(fw::Vector2 position, fw::Vector2 velocity);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    // The ray ends with flecks sprayed back the way it came (by its horizontal motion first).
    void OnHitWall(int column, int row) override;
};

}  // namespace game
