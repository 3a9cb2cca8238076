// The game's logo drawn on the title screen and at the ending.
#pragma once

#include "fw/GameTime.h"
#include "fw/Math.h"

namespace game {

class TitleLogo {
public:
    static constexpr int FrameMilliseconds = 81;  // a frame step needs more than this
    static constexpr int FrameCount = 4;
    static constexpr float BobTop = 248.0f;
    static constexpr float BobBottom = 272.0f;

    explicit TitleLogo(fw::Vector2 position) : Position(position) {}

    // Animates the logo: a frame every 81 ms through four, and a slow bob between 248 and 272.
    void Update(const fw::GameTime& gameTime);

    fw::Vector2 Position;
    int Frame = 0;
    int FrameTimer = 0;
    float Bob = BobTop;
    float BobStep = 0.25f;
};

}  // namespace game
