#include "dialogue/FlightSequence.h"

namespace game {

void FlightSequence::Reset() {}

}  // namespace game
