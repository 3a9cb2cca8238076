#include "objects/structures/FadingCover.h"

#include "level/KindNames.h"

namespace game {

FadingCover::FadingCover(fw::Vector2 position) {
    Kind = kind::KindFadingCover;
    Position = position;
}

}  // namespace game
