/*
 * Reads a text bank into a map from cue name to sound, category, loop flag and volume, and builds
 * Cue objects from it on request. The constructor calls ReadFile, which splits lines into words
 * and passes them to Include or ReadLine; Include calls ReadFile again one level deeper. The
 * Loaded map lives only during construction and is shared by all levels, so cues naming the same
 * path share one sound. cues_ is filled only then, which lets GetCue look names up without a lock.
 */
#include "fw/SoundBank.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string_view>
#include <vector>

#include "fw/AudioDevice.h"
#include "fw/AudioEngine.h"
#include "fw/Cue.h"
#include "fw/Log.h"
#include "fw/Storage.h"

namespace fw {
namespace {
namespace sound_bank {

// Volumes above this are surely typing mistakes; the mixer could not play them louder anyway.
constexpr float MaxCueVolume = 16.0f;
// Deep enough for a bank of group banks; stops a file that includes itself.
constexpr int MaxIncludeDepth = 4;

// The whole word must be a number: "0.5x" stops at the 'x' and is refused. On refusal the caller's
// volume is left as it was.
bool ParseVolume(const std::string& word, float& volume) {
    char* end = nullptr;
    float v = std::strtof(word.c_str(), &end);
    if (end == word.c_str() || *end != '\0' || !std::isfinite(v) || v < 0.0f || v > MaxCueVolume) return false;
    volume = v;
    return true;
}

// '*' stands for any run of characters, the rest must match exactly.
bool WildcardMatch(std::string_view pattern, std::string_view name) {
    if (pattern.empty()) return name.empty();
    // The star first stands for nothing, then swallows one character and tries again. For "*.txt"
    // and "a.txt", ".txt" fails against "a.txt", the star takes the 'a', and ".txt" then matches.
    if (pattern[0] == '*')
        return WildcardMatch(pattern.substr(1), name) || (!name.empty() && WildcardMatch(pattern, name.substr(1)));
    return !name.empty() && pattern[0] == name[0] && WildcardMatch(pattern.substr(1), name.substr(1));
}

}  // namespace sound_bank
}  // namespace

SoundBank::SoundBank(AudioEngine& engine, const std::string& path) {
    Loaded loaded;
    ReadFile(engine, path, 0, loaded);
}

void SoundBank::ReadFile(AudioEngine& engine, const std::string& path, int depth, Loaded& loaded) {
    std::vector<uint8_t> bytes;
    if (!Storage::ReadAllBytes(path, bytes)) {
        Log::Line("audio: cannot read sound bank " + path + (depth == 0 ? ", every cue is silent" : ""));
        return;
    }
    const std::string folder = std::filesystem::path(path).parent_path().string();
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string where = "audio: " + path + ":" + std::to_string(number) + ": ";
        // The comment is cut wherever the '#' stands, even inside a word, so no cue or file name
        // in a bank can contain one.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        // Blank and comment lines are skipped but still counted, so the logged numbers match the
        // file.
        if (w.empty()) continue;
        if (w[0] == "include" && w.size() == 2)
            Include(engine, w[1], folder, where, depth, loaded);
        else
            ReadLine(engine, w, folder, where, loaded);
    }
}

void SoundBank::Include(AudioEngine& engine, const std::string& pattern, const std::string& folder,
                        const std::string& where, int depth, Loaded& loaded) {
    // The constructor's bank has depth 0, so files down to depth 4 are read. A bank that includes
    // itself is read five times before this stops it.
    if (depth >= sound_bank::MaxIncludeDepth) {
        Log::Line(where + "include '" + pattern + "' nested too deep, skipped");
        return;
    }
    const std::filesystem::path full = std::filesystem::path(folder) / pattern;
    std::vector<std::string> files;
    const std::string name = full.filename().string();
    // A star works only in the file name, not in the folder. A name without one is passed on
    // unchecked, and ReadFile logs it if it cannot be read.
    if (name.find('*') == std::string::npos) {
        files.push_back(full.string());
    } else {
        std::error_code error;
        std::error_code kind;
        for (std::filesystem::directory_iterator it(full.parent_path(), error), end; !error && it != end;
             it.increment(error))
            if (it->is_regular_file(kind) && sound_bank::WildcardMatch(name, it->path().filename().string()))
                files.push_back(it->path().string());
        // Directory order is unspecified. The first definition of a cue holds, so sorting makes
        // the same file win on each run.
        std::sort(files.begin(), files.end());
        if (files.empty()) Log::Line(where + "include '" + pattern + "' matches no file");
    }
    for (const std::string& file : files) ReadFile(engine, file, depth + 1, loaded);
}

void SoundBank::ReadLine(AudioEngine& engine, const std::vector<std::string>& w, const std::string& folder,
                         const std::string& where, Loaded& loaded) {
    if (w.size() < 3) {
        Log::Line(where + "expected '<cue> <category> <file> [loop] [volume]' or 'include <file>'");
        return;
    }
    Entry entry;
    bool sawVolume = false;
    for (size_t i = 3; i < w.size(); ++i) {
        // The flag and the volume may come in either order, each at most once. A second "loop"
        // falls through to ParseVolume, fails there and drops the whole line.
        if (w[i] == "loop" && !entry.Loop) {
            entry.Loop = true;
        } else if (!sawVolume && sound_bank::ParseVolume(w[i], entry.Volume)) {
            sawVolume = true;
        } else {
            Log::Line(where + "unexpected '" + w[i] + "' (want 'loop' or a volume 0.." +
                      std::to_string(static_cast<int>(sound_bank::MaxCueVolume)) + ")");
            return;
        }
    }
    // Checked before loading, so a repeated cue does not cause its sound to be decoded.
    if (cues_.count(w[0])) {
        Log::Line(where + "cue '" + w[0] + "' already defined, line ignored");
        return;
    }
    if (!engine.HasCategory(w[1]))
        Log::Line(where + "cue '" + w[0] + "' names unknown category '" + w[1] + "', made at volume 1");
    const std::string file = (std::filesystem::path(folder) / w[2]).string();
    auto found = loaded.find(file);
    // Whatever LoadSound returns is kept under the joined path, so later cues with the same path
    // do not load it again.
    if (found == loaded.end()) {
        AudioDevice::Lock lock(AudioDevice::Mutex());
        found = loaded.emplace(file, AudioDevice::LoadSound(file)).first;
    }
    entry.Sound = found->second;
    entry.Category = engine.CategoryPtr(w[1]);
    cues_.emplace(w[0], std::move(entry));
}

std::shared_ptr<Cue> SoundBank::GetCue(const std::string& name) const {
    auto it = cues_.find(name);
    if (it == cues_.end()) {
        AudioDevice::Lock lock(AudioDevice::Mutex());
        AudioDevice::LogOnce("cue:" + name, "audio: unknown cue '" + name + "', playing nothing");
        return std::make_shared<Cue>(Cue::Definition{name, nullptr, nullptr, false, 1.0f});
    }
    const Entry& e = it->second;
    return std::make_shared<Cue>(Cue::Definition{name, e.Sound, e.Category, e.Loop, e.Volume});
}

void SoundBank::PlayCue(const std::string& name) const { GetCue(name)->Play(); }

std::shared_ptr<Cue> SoundBank::PlayCue(const std::string& name, float volume) const {
    auto cue = GetCue(name);
    // Set before Play, so the instance already has this volume when it starts.
    cue->SetVolume(volume);
    cue->Play();
    return cue;
}

}  // namespace fw
