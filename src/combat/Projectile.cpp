#include "combat/Projectile.h"

namespace game {

void Projectile::Update(const fw::GameTime&) {}

void Projectile::Draw(fw::SpriteBatch&) {}

}  // namespace game
