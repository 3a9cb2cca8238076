// A flying character that can be shot.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include <array>

#include "objects/LevelObject.h"

namespace game {

class ShootableNpc : public LevelObject {
public:
    explicit ShootableNpc(fw::Vector2 position);

    void FinishReading(Level& level, LevelFileContext& context) override;

    std::array<fw::Vector2, 3> Waypoints{};  // walk points
    std::array<int, 3> WaypointPoses{};      // pose at each walk point
    int ScriptCount = 0;                     // entries of ScriptIds in use
    std::array<int, 5> ScriptIds{};          // dialogue scripts run in turn
    int AutoScriptId = 0;                    // proximity script; 0 none
    int AutoScriptRadius = 200;
    fw::Vector2 Target;  // point it flies to
    ShotRole RoleForShots() const override { return ShotRole::ShootableCharacter; }
};

}  // namespace game
