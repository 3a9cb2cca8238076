#include "objects/structures/ChannelSwitch.h"

#include "level/KindNames.h"

namespace game {

ChannelSwitch::ChannelSwitch(fw::Vector2 position) {
    Kind = kind::KindChannelSwitch;
    Position = position;
}

}  // namespace game
