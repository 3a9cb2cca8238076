// The volumes the pause menu and the title's options page change, one step at a time.
#pragma once

#include <algorithm>
#include <string>

#include "names/TextNames.h"

namespace game::menu {

// A menu's step of a volume from the value it has (33 up by 10 gives 43), held to 0..100.
inline float SteppedVolume(float volume, int step) {
    return std::clamp(volume + static_cast<float>(step), 0.0f, 100.0f);
}

// A volume as both menus show it, a whole number with its sign ("80%"), and between the marks of
// the row the keys change ("< 80% >").
inline std::string VolumeText(float volume) {
    return std::to_string(static_cast<int>(volume)) + text::TextVolumeSuffix;
}
inline std::string MarkedVolumeText(float volume) {
    return text::TextVolumePrefix + VolumeText(volume) + text::TextVolumeClosing;
}

}  // namespace game::menu
