// The volumes the pause menu and the title's options page change, one step at a time.
#pragma once

#include <algorithm>

namespace game::menu {

// A menu's step of a volume from the value it has (33 up by 10 gives 43), held to 0..100.
inline float SteppedVolume(float volume, int step) {
    return std::clamp(volume + static_cast<float>(step), 0.0f, 100.0f);
}

}  // namespace game::menu
