// A block that releases pickups when broken.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class PickupBlock : public LevelObject {
public:
    explicit PickupBlock(fw::Vector2 position);

    // Solid to the player: landing, head bump and sideways push.
    void OnTouch(const std::string& axis) override;
};

}  // namespace game
