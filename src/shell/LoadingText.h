// The stepped loading text of the splash screen and the level-loading overlay.
#pragma once

#include <string>

namespace game {

class LoadingText {
public:
    LoadingText() = delete;

    // The text for a frame counter: a new step every 20 frames, the seventh from 120 on.
    static std::string ForCounter(int counter);
    // After the seventh step is drawn, a counter above 180 starts over.
    static void Wrap(int& counter);
};

}  // namespace game
