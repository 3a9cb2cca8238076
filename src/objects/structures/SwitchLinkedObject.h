// An animation that link switches start.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class SwitchLinkedObject : public LevelObject {
public:
    explicit SwitchLinkedObject(fw::Vector2 position);

    int LinkId = 0;
    int FrameCount = 8;
    int FramesPerSecond = 6;
    bool Looping = false;
    bool PingPong = false;
    bool HiddenWhenIdle = false;  // drawn only while playing
};

}  // namespace game
