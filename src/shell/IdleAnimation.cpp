/*
 * Advances state the caller owns: a negative frame counts down the wait, then an animation plays
 * until its variant sets -1 again.
 */
#include "shell/IdleAnimation.h"

#include "fw/Random.h"

namespace game {

void IdleAnimation::Step(int& variant, int& frame, int& frameMilliseconds, int& loops, int& wait, int ms,
                         fw::Random& random) {
    if (frame <= -1) {
        if (wait > 0) {
            wait -= ms;
        } else {
            // Counted down only after the animation starting here has ended.
            wait = random.Next(1000, 2000);
            frame = 0;
            variant = random.Next(0, 3);
            frameMilliseconds = 0;
            loops = 0;
        }
        return;
    }
    frameMilliseconds += ms;
    if (frameMilliseconds <= FrameMilliseconds) return;
    // The surplus is dropped: 16 ms steps change frame at 144.
    frameMilliseconds = 0;
    ++frame;
    switch (variant) {
        case 0:
            if (frame > 14) frame = -1;
            break;
        case 1:
            // Frames 4 to 13 replay twice; only the last pass reaches 14.
            if (frame > 13 && loops < 2) {
                ++loops;
                frame = 4;
            }
            if (frame > 14) frame = -1;
            break;
        case 2:
            // Frames 9 and 10 show ten times in all.
            if (frame > 10) {
                if (loops < 9) {
                    ++loops;
                    frame = 9;
                } else {
                    frame = -1;
                }
            }
            break;
        default:
            frame = -1;
            break;
    }
}

}  // namespace game
