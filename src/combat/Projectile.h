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

class EntityRenderer;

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
    // Adds the shot's light to the glow layer; the base and most kinds add none.
    virtual void DrawGlow(fw::SpriteBatch& batch, const EntityRenderer& renderer);

    // The glow layer turns a shot a quarter turn (the literal 1.57) when it moves more up or down
    // than sideways, and mirrors it when it moves left, or else up.
    static constexpr float GlowQuarterTurn = 1.57f;
    float GlowRotation() const;
    fw::SpriteEffects GlowFlip() const;

    std::shared_ptr<fw::Texture2D> Texture;
    fw::Vector2 Position;  // centre, world units
    fw::Vector2 Velocity;  // world units per frame
    int Damage = 2;
    bool Alive = true;  // false: the owner removes the shot after its update
    float Depth = 0.0f;
    int Alpha = 0;  // the fading kinds' life and glow strength

protected:
    // The centre is outside the camera's view rectangle (a point on its edge is inside); never
    // without a camera.
    bool OutsideView() const;
};

}  // namespace game
