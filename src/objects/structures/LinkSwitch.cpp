#include "objects/structures/LinkSwitch.h"

#include "level/KindNames.h"

namespace game {

LinkSwitch::LinkSwitch(fw::Vector2 position) {
    Kind = kind::KindLinkSwitch;
    Position = position;
}

}  // namespace game
