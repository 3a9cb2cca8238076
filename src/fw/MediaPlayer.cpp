/*
 * Keeps the current song and its play state in one shared record and steers SDL_mixer's music to
 * match. Each public call locks the audio device's mutex before it touches the record or the
 * mixer. The state can be Playing with nothing audible, and the sounding flag keeps that case
 * apart, so that the mixer is paused, resumed or asked about its progress only for a song it
 * really started.
 */
#include "fw/MediaPlayer.h"

#include <string>

#include "fw/AudioDevice.h"
#include "fw/Song.h"

namespace fw {
namespace {
namespace media_player {

struct State {
    std::shared_ptr<Song> song;
    MediaState state = MediaState::Stopped;
    bool sounding = false;  // the mixer really plays the song
    float volume = 1.0f;
    bool repeating = false;
};

// Never destroyed: the songs it holds may outlive the other statics at exit.
State& P() {
    static auto* p = new State;
    return *p;
}

// Called with the lock held. The flag is cleared even when the device has closed, as nothing can
// sound then.
void HaltIfSounding() {
    if (P().sounding && AudioDevice::IsOpen()) Mix_HaltMusic();
    P().sounding = false;
}

}  // namespace media_player
}  // namespace

void MediaPlayer::Play(std::shared_ptr<Song> song) {
    AudioDevice::Lock lock(AudioDevice::Mutex());
    // Must come before p.song is replaced, which may release the last reference to music the mixer
    // is still playing.
    media_player::HaltIfSounding();
    media_player::State& p = media_player::P();
    if (!song) {
        p.state = MediaState::Stopped;
        return;
    }
    p.song = std::move(song);
    // Set ahead of the checks below, so a song that cannot sound still counts as playing.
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
    media_player::HaltIfSounding();
    media_player::P().state = MediaState::Stopped;
}

void MediaPlayer::Pause() {
    AudioDevice::Lock lock(AudioDevice::Mutex());
    // State locks again while this call holds the lock, so the mutex has to allow that to the same
    // thread.
    if (State() != MediaState::Playing) return;
    if (media_player::P().sounding) Mix_PauseMusic();
    media_player::P().state = MediaState::Paused;
}

void MediaPlayer::Resume() {
    AudioDevice::Lock lock(AudioDevice::Mutex());
    if (State() != MediaState::Paused) return;
    if (media_player::P().sounding) Mix_ResumeMusic();
    media_player::P().state = MediaState::Playing;
}

MediaState MediaPlayer::State() {
    AudioDevice::Lock lock(AudioDevice::Mutex());
    media_player::State& p = media_player::P();
    // The end of a song is noticed here, when somebody asks. Without the sounding test a silent
    // song would stop at the first question.
    if (p.state == MediaState::Playing && p.sounding && (!AudioDevice::IsOpen() || !Mix_PlayingMusic())) {
        p.sounding = false;
        p.state = MediaState::Stopped;
    }
    return p.state;
}

float MediaPlayer::Volume() {
    AudioDevice::Lock lock(AudioDevice::Mutex());
    return media_player::P().volume;
}

void MediaPlayer::SetVolume(float volume) {
    AudioDevice::Lock lock(AudioDevice::Mutex());
    // NaN fails both tests and becomes 0.
    media_player::P().volume = volume > 1.0f ? 1.0f : (volume > 0.0f ? volume : 0.0f);
    if (AudioDevice::IsOpen()) Mix_VolumeMusic(AudioDevice::MixerVolume(media_player::P().volume));
}

bool MediaPlayer::IsRepeating() {
    AudioDevice::Lock lock(AudioDevice::Mutex());
    return media_player::P().repeating;
}

void MediaPlayer::SetIsRepeating(bool repeating) {
    AudioDevice::Lock lock(AudioDevice::Mutex());
    media_player::P().repeating = repeating;
}

std::shared_ptr<Song> MediaPlayer::ActiveSong() {
    AudioDevice::Lock lock(AudioDevice::Mutex());
    return media_player::P().song;
}

void MediaPlayer::Reset() {
    AudioDevice::Lock lock(AudioDevice::Mutex());
    media_player::HaltIfSounding();
    // Halting comes first, since the fresh record has sounding false and would leave the music
    // running.
    media_player::P() = media_player::State();
    if (AudioDevice::IsOpen()) Mix_VolumeMusic(AudioDevice::MixerVolume(media_player::P().volume));
}

}  // namespace fw
