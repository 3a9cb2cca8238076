#include "enemies/foes2/BigFoe144.h"

#include <typeinfo>

#include "level/KindNames.h"

namespace game {

BigFoe144::BigFoe144(fw::Vector2 position) {
    KindName = kind::KindBigFoe144;
    Position = position;
    SpawnPosition = position;
}

// Its parts reach far beyond its centre.
bool BigFoe144::DrawnOffViewExactClass() const { return typeid(*this) == typeid(BigFoe144); }

}  // namespace game
