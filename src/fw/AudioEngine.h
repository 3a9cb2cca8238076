// The sound engine the banks belong to: opens the audio device and owns the audio categories.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "fw/AudioCategory.h"

namespace fw {

// The settings file is plain text, one declaration per line, '#' starting a comment:
//     category <name> [initial volume]
// A missing or damaged settings file is logged; the engine works with what it could read and
// makes any other category on first use. When the audio device cannot open, everything stays
// silent but every cue and category behaves the same.
class AudioEngine {
public:
    explicit AudioEngine(const std::string& settingsPath);
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // The category of that name, made at volume 1 when the settings did not declare it. The
    // reference stays valid for the engine's lifetime.
    AudioCategory& GetCategory(const std::string& name);
    // The same category, shared with the cues that play in it.
    std::shared_ptr<AudioCategory> CategoryPtr(const std::string& name);

    // True once the settings declared the category or something asked for it.
    bool HasCategory(const std::string& name) const;

    // Once per frame: lets go of sounds whose channels have finished.
    void Update();
    // True when no audio device is open, so every cue and song is silent.
    bool IsSilent() const;

private:
    void ReadSettings(const std::string& path);

    std::map<std::string, std::shared_ptr<AudioCategory>> categories_;
};

}  // namespace fw
