/*
 * Reads the virtual pad for player one; others get a default state.
 */
#include "fw/GamePad.h"

#include "fw/VirtualGamepad.h"

namespace fw {

GamePadState GamePad::GetState(PlayerIndex player) {
    if (player != PlayerIndex::One) return {};
    return VirtualGamepad::GetState();
}

}  // namespace fw
