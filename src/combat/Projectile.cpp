#include "combat/Projectile.h"

#include "shell/Camera.h"
#include "shell/MainGame.h"

namespace game {

void Projectile::Update(const fw::GameTime&) {}

void Projectile::Draw(fw::SpriteBatch&) {}

void Projectile::DrawGlow(fw::SpriteBatch&, const EntityRenderer&) {}

float Projectile::GlowRotation() const {
    return Velocity.Y * Velocity.Y > Velocity.X * Velocity.X ? GlowQuarterTurn : 0.0f;
}

fw::SpriteEffects Projectile::GlowFlip() const {
    return Velocity.X < 0.0f || Velocity.Y < 0.0f ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None;
}

bool Projectile::OutsideView() const {
    const Camera* camera = MainGame::CameraInstance.get();
    if (!camera) return false;
    const fw::Rectangle& v = camera->View;
    return Position.X > static_cast<float>(v.X + v.Width) || Position.X < static_cast<float>(v.X) ||
           Position.Y > static_cast<float>(v.Y + v.Height) || Position.Y < static_cast<float>(v.Y);
}

}  // namespace game
