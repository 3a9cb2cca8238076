// Stands for the engine's collection of waves. Our sound banks name their sound files directly,
// so a wave bank reads nothing; it exists so the content loading keeps its usual shape.
#pragma once

#include <string>

namespace fw {

class AudioEngine;

class WaveBank {
public:
    WaveBank(AudioEngine& engine, std::string path);
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace fw
