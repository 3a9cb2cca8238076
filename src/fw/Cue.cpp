/*
 * Tracks the state of one playable sound and the device channel it runs on. Channel and token go
 * back to the device as a pair whenever the cue asks about its playback or changes it. Play,
 * Pause, Resume, Stop and the state queries take the device mutex and ask Current first, so a
 * sound that has ended shows as stopped before they act.
 */
#include "fw/Cue.h"

#include "fw/AudioDevice.h"

namespace fw {

Cue::Cue(Definition definition) : def_(std::move(definition)) {}

Cue::~Cue() {
    AudioDevice::Lock lock(AudioDevice::Mutex());
    if (def_.Loop && channel_ >= 0) AudioDevice::Stop({channel_, token_}, true);
}

// Must run with the device mutex held. A channel of -1 while playing or paused means a silent cue,
// which has no sound that could end, so its state is left alone.
Cue::State Cue::Current() const {
    if ((state_ == State::Playing || state_ == State::Paused) && channel_ >= 0 &&
        !AudioDevice::IsAlive({channel_, token_})) {
        state_ = State::Stopped;
        channel_ = -1;
    }
    return state_;
}

float Cue::ChannelVolume() const {
    float v = def_.Volume * volume_;
    // The comparison also turns a NaN into silence.
    return v > 0.0f ? v : 0.0f;
}

void Cue::Play() {
    AudioDevice::Lock lock(AudioDevice::Mutex());
    State s = Current();
    // A paused cue is continued by Resume, not by Play.
    if (s == State::Playing || s == State::Paused) return;
    // Set before the device is tried, so a cue without a sound or an open device still counts as
    // playing.
    state_ = State::Playing;
    channel_ = -1;
    if (!def_.Sound || !AudioDevice::IsOpen()) return;
    ChannelTicket ticket = AudioDevice::Play(def_.Sound, def_.Loop, ChannelVolume(), def_.Category);
    channel_ = ticket.channel;
    token_ = ticket.token;
    // No free channel: a one-shot sound is simply skipped; a loop keeps playing silently so the
    // game's checks of it stay true.
    if (channel_ < 0 && !def_.Loop) state_ = State::Stopped;
}

void Cue::Pause() {
    AudioDevice::Lock lock(AudioDevice::Mutex());
    if (Current() != State::Playing) return;
    state_ = State::Paused;
    if (channel_ >= 0) AudioDevice::Pause({channel_, token_});
}

void Cue::Resume() {
    AudioDevice::Lock lock(AudioDevice::Mutex());
    if (Current() != State::Paused) return;
    state_ = State::Playing;
    if (channel_ >= 0) AudioDevice::Resume({channel_, token_});
}

void Cue::Stop(bool immediate) {
    AudioDevice::Lock lock(AudioDevice::Mutex());
    // A cue that was never played passes this test and ends up stopped, with no channel to tell
    // the device about.
    if (Current() == State::Stopped) return;
    if (channel_ >= 0) AudioDevice::Stop({channel_, token_}, immediate);
    channel_ = -1;
    state_ = State::Stopped;
}

bool Cue::IsPrepared() const {
    AudioDevice::Lock lock(AudioDevice::Mutex());
    return Current() == State::Prepared;
}

bool Cue::IsPlaying() const {
    AudioDevice::Lock lock(AudioDevice::Mutex());
    return Current() == State::Playing;
}

bool Cue::IsPaused() const {
    AudioDevice::Lock lock(AudioDevice::Mutex());
    return Current() == State::Paused;
}

bool Cue::IsStopped() const {
    AudioDevice::Lock lock(AudioDevice::Mutex());
    return Current() == State::Stopped;
}

void Cue::SetVolume(float volume) {
    AudioDevice::Lock lock(AudioDevice::Mutex());
    volume_ = volume > 0.0f ? volume : 0.0f;
    // With no channel, the new volume waits in volume_ until Play hands it over.
    if (channel_ >= 0) AudioDevice::SetCueVolume({channel_, token_}, ChannelVolume());
}

float Cue::Volume() const {
    AudioDevice::Lock lock(AudioDevice::Mutex());
    return volume_;
}

void Cue::SetVariable(const std::string& name, float value) {
    // Handled before the lock below, because SetVolume takes the mutex itself.
    if (name == "Volume") {
        SetVolume(value);
        return;
    }
    AudioDevice::Lock lock(AudioDevice::Mutex());
    AudioDevice::LogOnce("variable:" + name, "audio: unknown cue variable ignored: " + name);
}

float Cue::GetVariable(const std::string& name) const {
    if (name == "Volume") return Volume();
    return 0.0f;
}

}  // namespace fw
