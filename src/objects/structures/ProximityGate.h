// A gate that opens when the player approaches from one side.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class ProximityGate : public LevelObject {
public:
    explicit ProximityGate(fw::Vector2 position);

    bool RestoreSavedState(const ProgressRecord& progress, const std::string& levelName) override;

    int Side = 0;  // -1 opens for a player on its left, 1 on its right, 0 does not react
    bool Closed = true;
    int BarHeight = 192;  // drawn bar extent; 0 open

    ShotRole RoleForShots() const override { return Closed ? ShotRole::ClosedGate : ShotRole::None; }
    ThrownRole RoleForThrown() const override { return Closed ? ThrownRole::Solid : ThrownRole::None; }
};

}  // namespace game
