// One playable instance of a sound-bank cue: play, pause, resume, stop and its state.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace fw {

class AudioCategory;
struct SoundData;

// States: prepared (made, not yet played) -> playing <-> paused -> stopped. While the audio
// device is open the state follows the real channel: a one-shot cue becomes stopped when its
// sound ends. Without a device, or without a sound file, the cue is silent and its state follows
// the calls alone. Playing a stopped cue starts it again; the other calls that make no sense in
// a state (pausing a stopped cue, playing a playing one) do nothing.
class Cue {
public:
    struct Definition {
        std::string Name;
        std::shared_ptr<SoundData> Sound;         // empty: silent
        std::shared_ptr<AudioCategory> Category;  // empty: no category scaling
        bool Loop = false;
        float Volume = 1.0f;  // the bank's volume for this cue
    };

    explicit Cue(Definition definition);
    // Dropping a looping cue stops it (nobody could stop it afterwards); a one-shot sound plays out.
    ~Cue();
    Cue(const Cue&) = delete;
    Cue& operator=(const Cue&) = delete;

    const std::string& Name() const { return def_.Name; }
    bool IsLooping() const { return def_.Loop; }
    bool IsSilent() const { return !def_.Sound; }

    void Play();
    void Pause();
    void Resume();
    // Immediate cuts the sound; otherwise it fades out briefly. The cue is stopped at once either way.
    void Stop(bool immediate = false);

    bool IsCreated() const { return true; }
    bool IsPrepared() const;
    bool IsPlaying() const;
    bool IsPaused() const;
    bool IsStopped() const;
    bool IsStopping() const { return false; }

    // The cue's own volume (1 = as authored), multiplied with the bank's volume and the category's.
    void SetVolume(float volume);
    float Volume() const;
    // Only "Volume" is known; other names are logged once and ignored.
    void SetVariable(const std::string& name, float value);
    float GetVariable(const std::string& name) const;

private:
    enum class State { Prepared, Playing, Paused, Stopped };
    // Notices a channel that has finished since the last look.
    State Current() const;
    float ChannelVolume() const;

    Definition def_;
    float volume_ = 1.0f;
    mutable State state_ = State::Prepared;
    mutable int channel_ = -1;
    mutable uint64_t token_ = 0;
};

}  // namespace fw
