#include "objects/features/AnimatedDecoration.h"

#include "level/KindNames.h"

namespace game {

AnimatedDecoration::AnimatedDecoration(fw::Vector2 position) {
    Kind = kind::KindAnimatedDecoration;
    Position = position;
}

}  // namespace game
