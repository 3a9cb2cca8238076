#include "objects/features/SlidingMechanism.h"

#include "level/KindNames.h"

namespace game {

SlidingMechanism::SlidingMechanism(fw::Vector2 position) {
    Kind = kind::KindAmbientSoundObject;
    Position = position;
    Size = fw::Vector2(128.0f, 16.0f);
    Persist = false;
}

}  // namespace game
