// A bridge that a shot at its trigger extends.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class CarryPlatform : public LevelObject {
public:
    explicit CarryPlatform(fw::Vector2 position);

    fw::Vector2 TriggerPoint;  // trigger (mount) point
    int TriggerFacing = 0;     // 0, 1, 2 turn the trigger sprite; other values none
    int MaxWidth = 256;        // widest bridge; kept for the level-object editor
    int TriggerFrame = 0;      // the trigger's own animation frame (6 right after a shot)
    float TriggerTimer = 0.0f;
    int Riders = 0;  // above 0 while the player stands on the bridge

    static constexpr int TriggerHalf = 28;  // the trigger's shootable box is 56x56 around its point
    static constexpr float GrowStep = 32.0f;

    // A shot at the trigger extends the bridge (toward its direction, with its rider) and ends.
    ShotScan ReactToShot(Projectile& shot, const fw::Rectangle& shotBox) override;
};

}  // namespace game
