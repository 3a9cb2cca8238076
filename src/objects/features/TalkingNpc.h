// A character that walks between its waypoints and talks.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include <array>

#include "objects/LevelObject.h"

namespace game {

class TalkingNpc : public LevelObject {
public:
    TalkingNpc();

    std::array<fw::Vector2, 3> Waypoints{};  // walk points
    std::array<int, 3> WaypointPoses{};      // pose at each walk point
    int ScriptCount = 0;                     // entries of ScriptIds in use
    std::array<int, 5> ScriptIds{};          // dialogue scripts run in turn
    int AutoScriptId = 0;                    // proximity script; 0 none
    int Look = 0;                            // which character
    float AnimFps = 6.0f;
    int AutoScriptRadius = 200;   // proximity square half side
    int Pose = 1;                 // animation row: 0 idle, 1 walk, 2 and up the look's own
    float WaitTimer = 0.0f;       // updates to wait before walking on
    bool AutoScriptDone = false;  // the proximity script has run
};

}  // namespace game
