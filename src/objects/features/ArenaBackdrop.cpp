#include "objects/features/ArenaBackdrop.h"

#include "level/KindNames.h"

namespace game {

ArenaBackdrop::ArenaBackdrop(fw::Vector2 position) {
    Kind = kind::KindParticleDecoration;
    Position = position;
}

}  // namespace game
