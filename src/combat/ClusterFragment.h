// A cluster fragment: it falls, hurting every foe it touches (5) on every update wherever it is, and
// passes through walls for its first 300 ms.
#pragma once

#include "combat/PlayerWeaponShot.h"
#include "shared/SpriteSheet.h"

namespace game {

class ClusterFragment : public PlayerWeaponShot {
public:
    static constexpr int DefaultDamage = 5;
    static constexpr int GraceMs = 300;
    static constexpr float Drag = 0.1f;  // toward a sideways drift of 1
    static constexpr float Gravity = 0.5f;
    static constexpr float MaxFall = 14.0f;
    static constexpr SpriteSheet ShotSheet{.FrameWidth = 14, .FrameHeight = 14, .Origin = {7.0f, 7.0f}};

    ClusterFragment(fw::Vector2 position, fw::Vector2 velocity);

    void Update(const fw::GameTime& gameTime) override;
    // Two fading copies behind it, then the fragment.
    void Draw(fw::SpriteBatch& batch) override;
    // Ends quietly (flecks and a flash).
    void OnHitWall(int column, int row) override;

    int Grace = GraceMs;  // walls are not tested while it is above 0
};

}  // namespace game
