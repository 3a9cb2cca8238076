// A flying character that talks and leaves.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include <array>

#include "objects/LevelObject.h"

namespace game {

class WanderingNpc : public LevelObject {
public:
    explicit WanderingNpc(fw::Vector2 position);

    void FinishReading(Level& level, LevelFileContext& context) override;

    std::array<fw::Vector2, 3> Waypoints{};  // walk points
    std::array<int, 3> WaypointPoses{};      // pose at each walk point
    int ScriptCount = 0;                     // entries of ScriptIds in use
    std::array<int, 5> ScriptIds{};          // dialogue scripts run in turn
    int AutoScriptId = 0;                    // proximity script; 0 none
    int AutoScriptRadius = 350;
    fw::Vector2 ExitDirection;  // signs choose the side it leaves by
    fw::Vector2 Target;         // point it flies to
    bool Talking = false;       // its conversation is showing
    bool Appearing = false;     // its panel is opening
    float PanelLevel = 0.0f;    // panel fade, 0..1
};

}  // namespace game
