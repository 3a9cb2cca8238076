#include "objects/features/SimpleNpc.h"

#include "level/KindNames.h"

namespace game {

SimpleNpc::SimpleNpc(fw::Vector2 position) {
    Kind = kind::KindSimpleNpc;
    Position = position;
    TalkPosition = position;
}

}  // namespace game
