// The idle animation of the loading screens: frames of a 24x24 sheet whose row is the variant,
// with the still picture between animations.
#pragma once

namespace fw {
class Random;
}

namespace game {

class IdleAnimation {
public:
    IdleAnimation() = delete;

    // One step of ms milliseconds on the given state; random numbers come from the generator
    // (the wait first, then the variant).
    static void Step(int& variant, int& frame, int& frameMilliseconds, int& loops, int& wait, int ms,
                     fw::Random& random);

    static constexpr int FrameMilliseconds = 130;
};

}  // namespace game
