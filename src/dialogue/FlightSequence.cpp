#include "dialogue/FlightSequence.h"

namespace game {

void FlightSequence::Reset() {}

void FlightSequence::Update(const fw::GameTime&) { IsActive = false; }

void FlightSequence::Draw(fw::SpriteBatch&) {}

}  // namespace game
