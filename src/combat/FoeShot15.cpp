#include "combat/FoeShot15.h"

#include "combat/EffectSupport.h"

namespace game {

FoeShot15::FoeShot15(fw::Vector2 position, fw::Vector2 velocity) {
    Position = position;
    Velocity = velocity;
}

void FoeShot15::Update(const fw::GameTime& gameTime) {
    Position = Position + Velocity;
    // Its life runs out in game time; the rest of this update still runs, the player test too.
    FrameTimer += static_cast<float>(fx::ElapsedMs(gameTime));
    if (FrameTimer > static_cast<float>(LifeMs)) Alive = false;
    CullAndHitPlayer();
    HitTiles();
}

void FoeShot15::Draw(fw::SpriteBatch&) {}

}  // namespace game
