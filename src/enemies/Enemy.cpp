#include "enemies/Enemy.h"

#include <cmath>

namespace game {

void Enemy::DrawPreview(fw::SpriteBatch&, fw::Vector2) {}
void Enemy::Draw(fw::SpriteBatch&) {}
void Enemy::TakeHit(Projectile&) {}

void Enemy::Update(const fw::GameTime& gameTime) {
    if (HitFlash > 0.0f) HitFlash -= static_cast<float>(gameTime.ElapsedGameTime.Milliseconds());
    if (HitFlash < 0.0f) HitFlash = 0.0f;
    if (Health <= 0) Die();
}

void Enemy::Die() {}
void Enemy::OnStoodOn() {}
void Enemy::TouchPlayer() {}
void Enemy::OnAreaHit() {}
bool Enemy::CatchesBomb(const fw::Rectangle&, bool) { return false; }
void Enemy::UpdateOffView(const fw::GameTime&) {}

fw::Rectangle Enemy::Bounds() const {
    int w = static_cast<int>(Size.X);
    int h = static_cast<int>(Size.Y);
    return {static_cast<int>(Position.X) - w / 2, static_cast<int>(Position.Y) - h / 2, w, h};
}

fw::Vector2 Enemy::DirectionFromAngle(float angle) {
    double a = static_cast<double>(angle);
    return {static_cast<float>(std::sin(a)), static_cast<float>(-std::cos(a))};
}

}  // namespace game
