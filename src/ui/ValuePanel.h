// The value panel overlay; its three values are saved with the slot.
#pragma once

namespace game {

class ValuePanel {
public:
    ValuePanel() = default;

    bool IsOpen = false;
    int FirstLine = 0;
    int SecondLine = 0;
    int ThirdLine = 0;
};

}  // namespace game
