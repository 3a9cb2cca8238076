// The gamepad service. On this platform player one's gamepad is the on-screen virtual pad.
#pragma once

#include "fw/GamePadState.h"

namespace fw {

enum class PlayerIndex : int { One = 0, Two = 1, Three = 2, Four = 3 };

class GamePad {
public:
    // Player one: the on-screen pad (connected while it is visible). Other players: never
    // connected.
    static GamePadState GetState(PlayerIndex player);
};

}  // namespace fw
