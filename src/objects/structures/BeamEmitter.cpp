#include "objects/structures/BeamEmitter.h"

#include "level/KindNames.h"

namespace game {

BeamEmitter::BeamEmitter(fw::Vector2 position) {
    Kind = kind::KindLargeInteractiveObjectB;
    Position = position;
    Start = position;
}

}  // namespace game
