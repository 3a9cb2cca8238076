// The warp menu: travel between the unlocked warp stations.
#pragma once

#include <array>

#include "fw/GameTime.h"

namespace fw {
class SpriteBatch;
}

namespace game {

class WarpMenu {
public:
    WarpMenu() = default;

    // One frame of the open menu; until the menu itself arrives, cancel closes it.
    void Update(const fw::GameTime& gameTime);
    void Draw(fw::SpriteBatch& batch);

    bool IsOpen = false;
    int Selected = 0;
    // One flag per destination, in menu order; saved with the slot.
    std::array<bool, 8> Unlocked{};
};

}  // namespace game
