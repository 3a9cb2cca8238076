// A bar that extends from its head and retracts, switched by channel.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class ExtendingBarrier : public LevelObject {
public:
    ExtendingBarrier(int channel, int orientation, fw::Vector2 position);

    bool RestoreSavedState(const ProgressRecord& progress, const std::string& levelName) override;

    int Length = 192;      // full extent in world units
    int Channel = 0;       // switch channel
    int Orientation = 3;   // 3 down, 2 right; 1 and 4 the other two
    bool Extended = true;  // extending or standing extended
};

}  // namespace game
