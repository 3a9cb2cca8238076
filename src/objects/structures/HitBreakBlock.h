// A block that breaks after a number of hits and stays broken.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class HitBreakBlock : public LevelObject {
public:
    explicit HitBreakBlock(fw::Vector2 position);

    bool UsedUpOnce() const override { return true; }

    // Solid to the player: landing, head bump and sideways push.
    void OnTouch(const std::string& axis) override;
};

}  // namespace game
