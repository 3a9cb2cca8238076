#include "objects/structures/PlatformGenerator.h"

#include "level/KindNames.h"

namespace game {

PlatformGenerator::PlatformGenerator(fw::Vector2 position) {
    Kind = kind::KindPlatformGenerator;
    Position = position;
}

}  // namespace game
