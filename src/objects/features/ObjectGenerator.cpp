#include "objects/features/ObjectGenerator.h"

#include "level/KindNames.h"

namespace game {

ObjectGenerator::ObjectGenerator(fw::Vector2 position) {
    Kind = kind::KindObjectGenerator;
    Position = position;
}

}  // namespace game
