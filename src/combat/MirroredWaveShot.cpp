/*
 * Negates the base wave, so the same u gives the opposite offset.
 */
#include "combat/MirroredWaveShot.h"

namespace game {

MirroredWaveShot::MirroredWaveShot(fw::Vector2 position, int direction) : WaveShot(position, direction) {}

float MirroredWaveShot::Wave(float u) const { return -WaveShot::Wave(u); }

}  // namespace game
