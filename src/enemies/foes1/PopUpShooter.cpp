/*
 * Starts the shooter at its spawn point; the typeid test holds for this class alone, not for
 * derived ones.
 */
#include "enemies/foes1/PopUpShooter.h"

#include <typeinfo>

#include "level/KindNames.h"

namespace game {

PopUpShooter::PopUpShooter(fw::Vector2 position) {
    KindName = kind::KindPopUpShooter;
    Position = position;
    SpawnPosition = position;
}

bool PopUpShooter::DrawnOffViewExactClass() const { return typeid(*this) == typeid(PopUpShooter); }

}  // namespace game
