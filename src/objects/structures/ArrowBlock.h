// A block that shots slide along its arrow.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class ArrowBlock : public LevelObject {
public:
    static constexpr int StruckFrame = 4;

    explicit ArrowBlock(fw::Vector2 position);

    void PlacedFromFile() override { Home = Position; }  // where the file put it

    fw::Vector2 Home;      // where it was placed
    bool Blocked = false;  // a struck decoration has blocked it: shots pass it by
    int State = -1;        // -1 waiting; a shot starts it (0)

    // A shot starts a waiting block and ends on it; a blocked one is passed over.
    ShotScan ReactToShot(Projectile& shot, const fw::Rectangle& shotBox) override;
};

}  // namespace game
