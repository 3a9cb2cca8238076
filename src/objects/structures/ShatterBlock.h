// A block that shatters when hit and stays broken.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class ShatterBlock : public LevelObject {
public:
    explicit ShatterBlock(fw::Vector2 position);

    bool UsedUpOnce() const override { return true; }

    // Solid to the player: landing, head bump and sideways push.
    void OnTouch(const std::string& axis) override;
};

}  // namespace game
