#include "combat/SmokeSource.h"

namespace game {

void SmokeSource::Update(const fw::GameTime&) {}

void SmokeSource::Draw(fw::SpriteBatch&) {}

}  // namespace game
