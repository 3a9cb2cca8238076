#include "objects/features/SimpleSign.h"

#include "level/KindNames.h"

namespace game {

SimpleSign::SimpleSign(fw::Vector2 position) {
    Kind = kind::KindSimpleSign;
    Position = position;
}

}  // namespace game
