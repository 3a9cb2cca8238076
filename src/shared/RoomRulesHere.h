// The rules the current room gives the kinds in it (level/RoomRules.h), for a kind to read: a copy,
// every value off while no level is current.
#pragma once

#include "level/Level.h"
#include "shared/GameState.h"

namespace game {

template <class R>
R RoomRulesHere() {
    const std::shared_ptr<Level> level = GameState::CurrentLevel;
    return level ? level->RoomRulesOf<R>() : RoomRules::None<R>();
}

}  // namespace game
