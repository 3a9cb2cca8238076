/*
 * Opens the audio device, reads starting volumes from the settings file and hands out categories
 * by name. ReadSettings, GetCategory and CategoryPtr all go through one map, so a name yields the
 * same shared object wherever it is asked for. A device that fails to open changes none of this.
 */
#include "fw/AudioEngine.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "fw/AudioCategory.h"
#include "fw/AudioDevice.h"
#include "fw/Log.h"
#include "fw/Storage.h"

namespace fw {

AudioEngine::AudioEngine(const std::string& settingsPath) {
    {
        AudioDevice::Lock lock(AudioDevice::Mutex());
        AudioDevice::Open();
    }
    ReadSettings(settingsPath);
}

void AudioEngine::ReadSettings(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!Storage::ReadAllBytes(path, bytes)) {
        Log::Line("audio: no engine settings at " + path + ", categories made on first use");
        return;
    }
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Comments go first, so a line holding only a comment leaves no words and is skipped,
        // though still counted for messages.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) continue;
        float volume = 1.0f;
        bool ok = w[0] == "category" && (w.size() == 2 || w.size() == 3);
        if (ok && w.size() == 3) {
            char* end = nullptr;
            volume = std::strtof(w[2].c_str(), &end);
            // The whole word must be a number: 0.7 passes, while 0.7x, -1, inf and nan are
            // rejected.
            ok = end && *end == '\0' && std::isfinite(volume) && volume >= 0.0f;
        }
        if (!ok) {
            Log::Line("audio: " + path + ":" + std::to_string(number) + ": expected 'category <name> [volume]'");
            continue;
        }
        // When a name is declared twice, the later line's volume stands.
        CategoryPtr(w[1])->SetVolume(volume);
    }
}

AudioCategory& AudioEngine::GetCategory(const std::string& name) { return *CategoryPtr(name); }

std::shared_ptr<AudioCategory> AudioEngine::CategoryPtr(const std::string& name) {
    AudioDevice::Lock lock(AudioDevice::Mutex());
    auto& slot = categories_[name];
    if (!slot) slot = std::make_shared<AudioCategory>(name);
    return slot;
}

bool AudioEngine::HasCategory(const std::string& name) const {
    AudioDevice::Lock lock(AudioDevice::Mutex());
    // count, unlike the map's [], does not create the category it asks about.
    return categories_.count(name) != 0;
}

void AudioEngine::Update() {
    AudioDevice::Lock lock(AudioDevice::Mutex());
    AudioDevice::ReleaseFinished();
}

bool AudioEngine::IsSilent() const {
    AudioDevice::Lock lock(AudioDevice::Mutex());
    return !AudioDevice::IsOpen();
}

}  // namespace fw
