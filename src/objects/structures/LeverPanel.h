// A wall lever that switches its channel.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class LeverPanel : public LevelObject {
public:
    explicit LeverPanel(fw::Vector2 position);

    bool RestoreSavedState(const ProgressRecord& progress, const std::string& levelName) override;

    int Channel = 0;
    bool On = true;  // lever state
};

}  // namespace game
