// A shutter that opens for a player on one side.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class Shutter : public LevelObject {
public:
    explicit Shutter(fw::Vector2 position);

    void FinishReading(Level& level, LevelFileContext& context) override;

    int Side = 1;        // -1 opens for a player on its left, 1 on its right
    bool Closed = true;  // an open shutter lets shots through

    ShotRole RoleForShots() const override { return Closed ? ShotRole::ClosedShutter : ShotRole::None; }
};

}  // namespace game
