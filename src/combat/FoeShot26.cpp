/*
 * A FoeShot25 with its wave negated, so it swings to the opposite side.
 */
#include "combat/FoeShot26.h"

namespace game {

FoeShot26::FoeShot26(fw::Vector2 position, int direction) : FoeShot25(position, direction) {}

float FoeShot26::Wave(float u) const { return -FoeShot25::Wave(u); }

}  // namespace game
