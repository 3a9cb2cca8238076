#include "objects/structures/FadingPlatform.h"

#include "level/KindNames.h"

namespace game {

FadingPlatform::FadingPlatform(fw::Vector2 position) {
    Kind = kind::KindFadingPlatform;
    Position = position;
    Home = position;
}

}  // namespace game
