// Base of every shot, the player's and the foes', held by MainGame::Projectiles. The gameplay frame
// removes a shot once its alive flag falls.
#pragma once

#include <memory>

#include "fw/GameTime.h"
#include "fw/Math.h"

namespace fw {
class SpriteBatch;
class Texture2D;
}  // namespace fw

namespace game {

class Projectile {
public:
    Projectile() = default;
    virtual ~Projectile() = default;
    Projectile(const Projectile&) = delete;
    Projectile& operator=(const Projectile&) = delete;

    // One frame of flight; a kind clears Alive when the shot is spent.
    virtual void Update(const fw::GameTime& gameTime);
    // Draws into the level pass's batch (camera transform, sorted by depth).
    virtual void Draw(fw::SpriteBatch& batch);

    std::shared_ptr<fw::Texture2D> Texture;
    fw::Vector2 Position;  // centre, world units
    fw::Vector2 Velocity;  // world units per frame
    int Damage = 2;
    bool Alive = true;  // false: the owner removes the shot after its update
    float Depth = 0.0f;
};

}  // namespace game
