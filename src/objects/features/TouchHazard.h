// A bobbing hazard that hurts on contact.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class TouchHazard : public LevelObject {
public:
    explicit TouchHazard(fw::Vector2 position);

    void PlacedFromFile() override { StartPosition = Position; }  // where the file put it

    static constexpr int Armed = 0;
    static constexpr int Spent = -1;  // neither hurts nor reacts any more

    fw::Vector2 StartPosition;  // bobbing centre
    int State = Armed;

    // An armed hazard that a shot meets bursts: the shot ends, the hazard is spent.
    ShotScan ReactToShot(Projectile& shot, const fw::Rectangle& shotBox) override;
    ShotRole RoleForShots() const override { return State == Armed ? ShotRole::ArmedHazard : ShotRole::None; }
    void Disarm() override { State = Spent; }
};

}  // namespace game
