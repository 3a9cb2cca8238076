// The aimed ray of many foes and bosses: invisible, it runs its whole flight in one update, crosses
// walls, hurts the player anywhere on its path inside the view (with a flash where it met him) and
// otherwise ends at the edge of the view. Its first steps are exempt from the view cull, so a ray
// fired from just outside the view still reaches in.
#pragma once

#include "combat/Projectile.h"

namespace game {

class AimedRay : public Projectile {
public:
    static constexpr int StartGraceSteps = 15;
    static constexpr int RayDamage = 5;

    AimedRay(fw::Vector2 position, fw::Vector2 velocity);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    // A flash at the ray while the player is open to the hit; the ray ends.
    void OnHitWall(int column, int row) override;

    int GraceSteps = StartGraceSteps;  // steps still exempt from the view cull
};

}  // namespace game
