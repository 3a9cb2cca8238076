#include "player/Weapon.h"

namespace game {

Weapon::Weapon() = default;
Weapon::~Weapon() = default;

void Weapon::Update(const fw::GameTime&) {}

void Weapon::Draw(fw::SpriteBatch&) {}

void Weapon::OnEnergyGained() {}

}  // namespace game
