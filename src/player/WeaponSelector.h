// The weapon wheel.
#pragma once

namespace game {

class WeaponSelector {
public:
    WeaponSelector() = default;

    bool IsOpen = false;
};

}  // namespace game
