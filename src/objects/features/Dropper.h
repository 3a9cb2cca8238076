// A source of falling objects in a column.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class Dropper : public LevelObject {
public:
    explicit Dropper(fw::Vector2 position);

    // Most objects one dropper places in its column.
    static constexpr int MaxDroppedObjects = 256;

    // Places its column of falling objects along its height, each appended to the level's objects.
    void FinishReading(Level& level, LevelFileContext& context) override;

    int DropAt = 1;   // step of the 500 ms cycle at which it drops
    int Period = 10;  // steps per cycle
};

}  // namespace game
