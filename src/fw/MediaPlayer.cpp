#include "fw/MediaPlayer.h"

#include <string>

#include "fw/AudioDevice.h"
#include "fw/Song.h"

namespace fw {
namespace {

struct PlayerState {
    std::shared_ptr<Song> song;
    MediaState state = MediaState::Stopped;
    bool sounding = false;  // the mixer really plays the song
    float volume = 1.0f;
    bool repeating = false;
};

// Never destroyed: the songs it holds may outlive the other statics at exit.
PlayerState& P() {
    static auto* p = new PlayerState;
    return *p;
}

void HaltIfSounding() {
    if (P().sounding && AudioDevice::IsOpen()) Mix_HaltMusic();
    P().sounding = false;
}

}  // namespace

void MediaPlayer::Play(std::shared_ptr<Song> song) {
    AudioDevice::Lock lock(AudioDevice::Mutex());
    HaltIfSounding();
    PlayerState& p = P();
    if (!song) {
        p.state = MediaState::Stopped;
        return;
    }
    p.song = std::move(song);
    p.state = MediaState::Playing;
    const auto& music = p.song->Music();
    if (!music || !AudioDevice::IsOpen()) return;
    Mix_VolumeMusic(AudioDevice::MixerVolume(p.volume));
    if (Mix_PlayMusic(music->music, p.repeating ? -1 : 1) == 0) {
        p.sounding = true;
        Mix_VolumeMusic(AudioDevice::MixerVolume(p.volume));
    } else {
        AudioDevice::LogOnce("playmusic:" + p.song->Name(),
                             "audio: cannot play song " + p.song->Name() + ": " + Mix_GetError());
    }
}

void MediaPlayer::Stop() {
    AudioDevice::Lock lock(AudioDevice::Mutex());
    HaltIfSounding();
    P().state = MediaState::Stopped;
}

void MediaPlayer::Pause() {
    AudioDevice::Lock lock(AudioDevice::Mutex());
    if (State() != MediaState::Playing) return;
    if (P().sounding) Mix_PauseMusic();
    P().state = MediaState::Paused;
}

void MediaPlayer::Resume() {
    AudioDevice::Lock lock(AudioDevice::Mutex());
    if (State() != MediaState::Paused) return;
    if (P().sounding) Mix_ResumeMusic();
    P().state = MediaState::Playing;
}

MediaState MediaPlayer::State() {
    AudioDevice::Lock lock(AudioDevice::Mutex());
    PlayerState& p = P();
    if (p.state == MediaState::Playing && p.sounding && (!AudioDevice::IsOpen() || !Mix_PlayingMusic())) {
        p.sounding = false;
        p.state = MediaState::Stopped;
    }
    return p.state;
}

float MediaPlayer::Volume() {
    AudioDevice::Lock lock(AudioDevice::Mutex());
    return P().volume;
}

void MediaPlayer::SetVolume(float volume) {
    AudioDevice::Lock lock(AudioDevice::Mutex());
    P().volume = volume > 1.0f ? 1.0f : (volume > 0.0f ? volume : 0.0f);
    if (AudioDevice::IsOpen()) Mix_VolumeMusic(AudioDevice::MixerVolume(P().volume));
}

bool MediaPlayer::IsRepeating() {
    AudioDevice::Lock lock(AudioDevice::Mutex());
    return P().repeating;
}

void MediaPlayer::SetIsRepeating(bool repeating) {
    AudioDevice::Lock lock(AudioDevice::Mutex());
    P().repeating = repeating;
}

std::shared_ptr<Song> MediaPlayer::ActiveSong() {
    AudioDevice::Lock lock(AudioDevice::Mutex());
    return P().song;
}

void MediaPlayer::Reset() {
    AudioDevice::Lock lock(AudioDevice::Mutex());
    HaltIfSounding();
    P() = PlayerState();
    if (AudioDevice::IsOpen()) Mix_VolumeMusic(AudioDevice::MixerVolume(P().volume));
}

}  // namespace fw
