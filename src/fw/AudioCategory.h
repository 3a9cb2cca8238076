// A named group of cues whose volumes it scales together (music, sound effects, ambience).
#pragma once

#include <string>

namespace fw {

class AudioCategory {
public:
    explicit AudioCategory(std::string name, float volume = 1.0f);
    AudioCategory(const AudioCategory&) = delete;
    AudioCategory& operator=(const AudioCategory&) = delete;

    const std::string& Name() const { return name_; }
    // 0 is silent, 1 leaves the cues as they are; values above 1 are kept (a cue's own volume
    // can bring the product back down) but the mixer never plays louder than full. Negative or
    // not-a-number volumes count as 0. Cues already playing follow at once.
    void SetVolume(float volume);
    float Volume() const;

private:
    std::string name_;
    float volume_;
};

}  // namespace fw
