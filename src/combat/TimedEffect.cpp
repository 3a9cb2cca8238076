#include "combat/TimedEffect.h"

namespace game {

void TimedEffect::Update(const fw::GameTime&) {}

void TimedEffect::Draw(fw::SpriteBatch&) {}

}  // namespace game
