#include "fw/SoundBank.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

#include "fw/AudioDevice.h"
#include "fw/AudioEngine.h"
#include "fw/Cue.h"
#include "fw/Log.h"
#include "fw/Storage.h"

namespace fw {
namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

// Volumes above this are surely typing mistakes; the mixer could not play them louder anyway.
constexpr float kMaxCueVolume = 16.0f;

bool ParseVolume(const std::string& word, float& volume) {
    char* end = nullptr;
    float v = std::strtof(word.c_str(), &end);
    if (end == word.c_str() || *end != '\0' || !std::isfinite(v) || v < 0.0f || v > kMaxCueVolume) return false;
    volume = v;
    return true;
}

}  // namespace

SoundBank::SoundBank(AudioEngine& engine, const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!Storage::ReadAllBytes(path, bytes)) {
        Log::Line("audio: cannot read sound bank " + path + ", every cue is silent");
        return;
    }
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::map<std::string, std::shared_ptr<SoundData>> loaded;
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string where = "audio: " + path + ":" + std::to_string(number) + ": ";
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) continue;
        if (w.size() < 3) {
            Log::Line(where + "expected '<cue> <category> <file> [loop] [volume]'");
            continue;
        }
        Entry entry;
        bool ok = true, sawVolume = false;
        for (size_t i = 3; i < w.size() && ok; ++i) {
            if (w[i] == "loop" && !entry.Loop)
                entry.Loop = true;
            else if (!sawVolume && ParseVolume(w[i], entry.Volume))
                sawVolume = true;
            else {
                Log::Line(where + "unexpected '" + w[i] + "' (want 'loop' or a volume 0.." +
                          std::to_string(static_cast<int>(kMaxCueVolume)) + ")");
                ok = false;
            }
        }
        if (!ok) continue;
        if (cues_.count(w[0])) {
            Log::Line(where + "cue '" + w[0] + "' already defined, line ignored");
            continue;
        }
        const std::string file = (folder / w[2]).string();
        auto found = loaded.find(file);
        if (found == loaded.end()) {
            Lock lock(AudioDevice::Mutex());
            found = loaded.emplace(file, AudioDevice::LoadSound(file)).first;
        }
        entry.Sound = found->second;
        entry.Category = engine.CategoryPtr(w[1]);
        cues_.emplace(w[0], std::move(entry));
    }
}

std::shared_ptr<Cue> SoundBank::GetCue(const std::string& name) const {
    auto it = cues_.find(name);
    if (it == cues_.end()) {
        Lock lock(AudioDevice::Mutex());
        AudioDevice::LogOnce("cue:" + name, "audio: unknown cue '" + name + "', playing nothing");
        return std::make_shared<Cue>(Cue::Definition{name, nullptr, nullptr, false, 1.0f});
    }
    const Entry& e = it->second;
    return std::make_shared<Cue>(Cue::Definition{name, e.Sound, e.Category, e.Loop, e.Volume});
}

void SoundBank::PlayCue(const std::string& name) const { GetCue(name)->Play(); }

void SoundBank::PlayCue(const std::string& name, float volume) const {
    auto cue = GetCue(name);
    cue->SetVolume(volume);
    cue->Play();
}

}  // namespace fw
