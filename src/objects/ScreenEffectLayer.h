// The full-screen effect layer the gameplay screen updates and draws over the level.
#pragma once

namespace game {

class ScreenEffectLayer {
public:
    ScreenEffectLayer() = default;
    virtual ~ScreenEffectLayer() = default;

    bool Enabled = false;
};

}  // namespace game
