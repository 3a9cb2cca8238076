// A chest that opens once and stays open (frame 10).
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class OpenableChest : public LevelObject {
public:
    explicit OpenableChest(fw::Vector2 position);

    bool RestoreSavedState(const ProgressRecord& progress, const std::string& levelName) override;
};

}  // namespace game
