// A switch that a shot flips, switching its channel.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class ChannelSwitch : public LevelObject {
public:
    explicit ChannelSwitch(fw::Vector2 position);

    bool RestoreSavedState(const ProgressRecord& progress, const std::string& levelName) override;
    // A shot that meets the box is handed to OnShot and tests no further object this frame.
    ShotScan ReactToShot(Projectile& shot, const fw::Rectangle& shotBox) override;

    int Channel = 0;
    bool On = false;  // switch state
};

}  // namespace game
