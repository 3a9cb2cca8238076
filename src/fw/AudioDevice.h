// Inside the audio module only: the mixer device, its channels and the loaded sound data. The
// public audio classes keep SDL out of their headers and come here for everything that sounds.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include <SDL_mixer.h>

namespace fw {

class AudioCategory;

// A decoded sound effect. Freed under the module lock (the mixer stops any channel still using it).
struct SoundData {
    explicit SoundData(Mix_Chunk* c) : chunk(c) {}
    SoundData(const SoundData&) = delete;
    SoundData& operator=(const SoundData&) = delete;
    ~SoundData();
    Mix_Chunk* chunk;
};

// A song opened for streaming.
struct MusicData {
    explicit MusicData(Mix_Music* m) : music(m) {}
    MusicData(const MusicData&) = delete;
    MusicData& operator=(const MusicData&) = delete;
    ~MusicData();
    Mix_Music* music;
};

// One playing sound: the channel and the number that tells whether the channel is still ours.
struct ChannelTicket {
    int channel = -1;
    uint64_t token = 0;
};

class AudioDevice {
public:
    // Every audio call holds this lock. Recursive because dropping the last reference to a sound
    // may happen while it is held.
    static std::recursive_mutex& Mutex();
    // What the audio files hold the device's mutex with.
    using Lock = std::lock_guard<std::recursive_mutex>;

    // The rest expect the lock to be held.
    static bool Open();
    static bool IsOpen();
    static void Close();

    // Nothing (with one log line) when the file is missing or cannot be decoded. When the device
    // is closed only the file's presence is checked and nothing is decoded.
    static std::shared_ptr<SoundData> LoadSound(const std::string& path);
    static std::shared_ptr<MusicData> LoadMusic(const std::string& path);

    // Starts a sound on a free channel at the cue's volume times its category's volume; a ticket
    // with channel -1 when no channel is free or the device is closed.
    static ChannelTicket Play(const std::shared_ptr<SoundData>& sound, bool loop, float cueVolume,
                              const std::shared_ptr<AudioCategory>& category);
    // True while the channel still plays (or is paused in) the ticket's sound.
    static bool IsAlive(const ChannelTicket& ticket);
    static void Pause(const ChannelTicket& ticket);
    static void Resume(const ChannelTicket& ticket);
    // A short fade unless immediate.
    static void Stop(const ChannelTicket& ticket, bool immediate);
    static void SetCueVolume(const ChannelTicket& ticket, float cueVolume);
    // Applies a category's new volume to its sounds that are playing.
    static void ApplyCategoryVolume(const AudioCategory* category);
    // Lets go of the sounds of finished channels.
    static void ReleaseFinished();

    // Music volume 0..1 as the mixer's integer volume.
    static int MixerVolume(float volume);

    // Writes the text to the log the first time the key is seen (missing files, unknown cues).
    static void LogOnce(const std::string& key, const std::string& text);
};

}  // namespace fw
