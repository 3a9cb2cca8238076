// What the looping sprites (decorations and scenery props) share: one step of the animation, and
// the frame count a file's frame list sets.
#pragma once

#include <cmath>
#include <limits>

#include "fw/Random.h"
#include "shared/SpriteSheet.h"

namespace game {

class LevelFileContext;

// The frame time of a file's rate (frames a second) as the loop's timer meets it: the timer holds
// whole milliseconds, so it passes 1000 / rate exactly when it passes the whole milliseconds below
// that. A rate of 0 or less (or none) never steps.
inline SheetAnimation LoopTiming(float framesPerSecond) {
    if (!(framesPerSecond > 0.0f)) return {.FrameMs = std::numeric_limits<float>::infinity()};
    return {.FrameMs = static_cast<float>(std::floor(1000.0 / static_cast<double>(framesPerSecond)))};
}

// Steps the frame forward (or back while a back-and-forth loop returns), with a percent chance of
// jumping to a random frame, then wraps at either end. Answers whether the step passed the last frame.
inline bool StepLoopFrame(int& frame, bool& backwards, int frameCount, bool pingPong, int randomChance,
                          fw::Random& random) {
    frame += backwards ? -1 : 1;
    if (random.Next(100) < randomChance) frame = random.Next(0, frameCount);
    const bool passedEnd = frame > frameCount - 1;
    if (passedEnd) {
        if (pingPong) {
            backwards = true;
            frame -= 1;
        } else {
            frame = 0;
        }
    }
    if (frame < 0) {
        backwards = false;
        frame = 0;
    }
    return passedEnd;
}

// A read step: a list of more than one frame sets the count.
template <class Sprite>
void CountsItsFrames(Sprite& sprite, LevelFileContext&) {
    if (sprite.Frames.size() > 1) sprite.FrameCount = static_cast<int>(sprite.Frames.size());
}

}  // namespace game
