#include "combat/ShortRangeShot.h"

#include "combat/EffectSupport.h"

namespace game {

ShortRangeShot::ShortRangeShot(fw::Vector2 position, fw::Vector2 velocity) {
    Position = position;
    Velocity = velocity;
}

void ShortRangeShot::Update(const fw::GameTime& gameTime) {
    Position = Position + Velocity;
    // Its life runs out in game time; the rest of this update still runs, the player test too.
    LifeTimer += static_cast<float>(fx::ElapsedMs(gameTime));
    if (LifeTimer > static_cast<float>(LifeMs)) Alive = false;
    CullAndHitPlayer();
    HitTiles();
}

void ShortRangeShot::Draw(fw::SpriteBatch&) {}

}  // namespace game
