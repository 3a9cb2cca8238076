// A car that travels between up to three stops.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include <array>

#include "objects/LevelObject.h"

namespace game {

class Elevator : public LevelObject {
public:
    explicit Elevator(fw::Vector2 position);

    std::array<fw::Vector2, 3> Stops{};  // stop positions (car top-left)
    int StartStop = 0;                   // stop given by the level file
    fw::Vector2 Target;                  // stop the car travels to
    int TargetStop = 0;                  // index of Target in Stops
    int State = 0;                       // 0 idle, 1 door closing, 2 travelling, 3 door opening
    float StateTimer = 0.0f;             // door time in ms
    bool Enabled = true;                 // false: the action key only refuses
};

}  // namespace game
