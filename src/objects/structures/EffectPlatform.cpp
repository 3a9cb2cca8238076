#include "objects/structures/EffectPlatform.h"

#include "level/KindNames.h"

namespace game {

EffectPlatform::EffectPlatform(fw::Vector2 position) {
    Kind = kind::KindEffectPlatform;
    Position = position;
    Home = position;
}

}  // namespace game
