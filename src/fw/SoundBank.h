// The game's cues by name: which sound file each plays, in which category, looped or not.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fw {

class AudioCategory;
class AudioEngine;
class Cue;
struct SoundData;

// The bank file is plain text, one cue per line, '#' starting a comment:
//     <cue name> <category> <sound file> [loop] [volume]
//     include <bank file>
// The sound file (WAV or OGG) is relative to the folder of the file naming it; the volume
// (default 1) scales the cue within its category. An include reads another bank file in place,
// relative to the same folder; a '*' in its file name takes every matching file, in name order
// (so each group of cues can keep a bank file of its own). A malformed line, a category the
// engine's settings did not declare (made at volume 1, once per category), an include that finds
// nothing or includes too deep, and a repeated cue name (its first line holds) are each logged
// with file and line. A missing sound file is logged once and its cues stay silent. The sounds
// are decoded when the bank is made, so make it on a loading thread.
class SoundBank {
public:
    SoundBank(AudioEngine& engine, const std::string& path);
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    // A new, prepared instance of the cue. An unknown name is logged once and gives a silent cue
    // of that name. Safe from any thread.
    std::shared_ptr<Cue> GetCue(const std::string& name) const;
    // Plays a new instance and lets it go; a one-shot sound plays out.
    void PlayCue(const std::string& name) const;
    // The same at a volume (1 = as authored); answers the playing instance.
    std::shared_ptr<Cue> PlayCue(const std::string& name, float volume) const;

    bool HasCue(const std::string& name) const { return cues_.count(name) != 0; }
    size_t CueCount() const { return cues_.size(); }

private:
    struct Entry {
        std::shared_ptr<SoundData> Sound;
        std::shared_ptr<AudioCategory> Category;
        bool Loop = false;
        float Volume = 1.0f;
    };

    using Loaded = std::map<std::string, std::shared_ptr<SoundData>>;
    void ReadFile(AudioEngine& engine, const std::string& path, int depth, Loaded& loaded);
    void ReadLine(AudioEngine& engine, const std::vector<std::string>& words, const std::string& folder,
                  const std::string& where, Loaded& loaded);
    void Include(AudioEngine& engine, const std::string& pattern, const std::string& folder, const std::string& where,
                 int depth, Loaded& loaded);

    std::map<std::string, Entry> cues_;
};

}  // namespace fw
