#include "objects/structures/HiddenLedge.h"

#include "level/KindNames.h"

namespace game {

HiddenLedge::HiddenLedge(fw::Vector2 position) {
    Kind = kind::KindTintedPlatform;
    Position = position;
}

}  // namespace game
