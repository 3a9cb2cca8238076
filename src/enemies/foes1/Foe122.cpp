/*
 * Starts the drone at its spawn point; its exact-class test turns false for a derived class.
 */
#include "enemies/foes1/Foe122.h"

#include <typeinfo>

#include "level/KindNames.h"

namespace game {

Foe122::Foe122(fw::Vector2 position) {
    KindName = kind::KindFoe122;
    Position = position;
    SpawnPosition = position;
}

bool Foe122::DrawnOffViewExactClass() const { return typeid(*this) == typeid(Foe122); }

}  // namespace game
