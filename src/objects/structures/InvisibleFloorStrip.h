// An invisible solid strip of any size that the collapse room's setup lays as its floor, until the
// collapse scene takes it away. The player and falling debris rest on it; it draws nothing.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class InvisibleFloorStrip : public LevelObject {
public:
    InvisibleFloorStrip(fw::Vector2 position, fw::Vector2 size);

    // Solid to the player at its own width and height (a landing leaves the jet running).
    void OnTouch(const std::string& axis) override;
};

}  // namespace game
