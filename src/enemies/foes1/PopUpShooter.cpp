#include "enemies/foes1/PopUpShooter.h"

#include "level/KindNames.h"

namespace game {

PopUpShooter::PopUpShooter(fw::Vector2 position) {
    KindName = kind::KindPopUpShooter;
    Position = position;
    SpawnPosition = position;
}

}  // namespace game
