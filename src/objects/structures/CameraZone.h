// An area that asks the camera for a target, zoom and smoothing while the player is in it.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class CameraZone : public LevelObject {
public:
    explicit CameraZone(fw::Vector2 position);

    bool TouchedByZoneBox() const override { return true; }

    fw::Vector2 Anchor;  // fixed camera target
    float Zoom = 1.0f;
    float ZoomSmoothing = 0.115f;
    float FollowSmoothing = 0.115f;
    bool FollowX = false;  // target X follows the player
    bool FollowY = false;  // target Y follows the player
    int MinX = 0;          // 0: no limit
    int MinY = 0;          // 0: no limit
    int MaxX = 0;          // 0: no limit
    int MaxY = 0;          // 0: no limit
};

}  // namespace game
