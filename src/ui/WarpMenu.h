// The warp menu: travel between the unlocked warp stations.
#pragma once

#include <array>

namespace game {

class WarpMenu {
public:
    WarpMenu() = default;

    bool IsOpen = false;
    int Selected = 0;
    // One flag per destination, in menu order; saved with the slot.
    std::array<bool, 8> Unlocked{};
};

}  // namespace game
