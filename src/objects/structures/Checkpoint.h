// A checkpoint that saves the slot when the player first reaches it.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class Checkpoint : public LevelObject {
public:
    explicit Checkpoint(fw::Vector2 position);

    bool RestoreSavedState(const ProgressRecord& progress, const std::string& levelName) override;

    int Activated = 0;  // 1 once reached
};

}  // namespace game
