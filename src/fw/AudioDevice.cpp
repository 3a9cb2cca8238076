/*
 * Drives one process-wide SDL mixer and keeps a table, indexed by mixer channel, of what plays on
 * each. Play picks a free channel, records the sound under a fresh token and returns both as a
 * ticket; later calls act only if the token still matches, so an old ticket cannot touch a channel
 * that has been reused. Entries share ownership of their sounds until they are overwritten, found
 * finished or cleared by Close. The destructors lock for themselves; the playback functions rely
 * on the caller holding the mutex.
 */
#include "fw/AudioDevice.h"

#include <cmath>
#include <set>
#include <vector>

#include <SDL.h>
#include <sys/stat.h>

#include "fw/AudioCategory.h"
#include "fw/Log.h"

namespace fw {
namespace {
namespace device {

constexpr int MixerChannels = 32;
constexpr int FadeOutMs = 40;

struct ChannelEntry {
    uint64_t token = 0;                // 0: nothing of ours is playing here
    std::shared_ptr<SoundData> sound;  // kept alive while it plays
    std::shared_ptr<AudioCategory> category;
    float cueVolume = 1.0f;
};

// attempted also remembers a failed opening. nextToken and logged outlive Close, so a ticket from
// before a reopening matches no new sound and a logged message is not repeated.
struct State {
    bool attempted = false;
    bool open = false;
    uint64_t nextToken = 1;
    std::vector<ChannelEntry> channels;
    std::set<std::string> logged;
};

// Never destroyed: sounds held by the game's statics may be released after this file's statics.
State& Current() {
    static auto* state = new State;
    return *state;
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Returns null for an empty ticket (channel -1), a closed device or a channel since reused: ticket
// {3, 7} fails once channel 3 carries token 12.
ChannelEntry* EntryFor(const ChannelTicket& ticket) {
    auto& channels = Current().channels;
    if (!Current().open || ticket.channel < 0 || ticket.channel >= static_cast<int>(channels.size())) return nullptr;
    ChannelEntry& e = channels[static_cast<size_t>(ticket.channel)];
    return e.token == ticket.token ? &e : nullptr;
}

float Effective(const ChannelEntry& e) {
    float category = e.category ? e.category->Volume() : 1.0f;
    return e.cueVolume * category;
}

}  // namespace device
}  // namespace

SoundData::~SoundData() {
    std::lock_guard<std::recursive_mutex> lock(AudioDevice::Mutex());
    Mix_FreeChunk(chunk);
}

MusicData::~MusicData() {
    std::lock_guard<std::recursive_mutex> lock(AudioDevice::Mutex());
    Mix_FreeMusic(music);
}

std::recursive_mutex& AudioDevice::Mutex() {
    // Never destroyed, for the same reason as the device state.
    static auto* mutex = new std::recursive_mutex;
    return *mutex;
}

bool AudioDevice::Open() {
    device::State& s = device::Current();
    // Only the first call tries the hardware. Later ones return its result until Close clears the
    // flag, so a failure is not logged again on each call.
    if (s.attempted) return s.open;
    s.attempted = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Line(std::string("audio: no audio device, playing silently (") + SDL_GetError() + ")");
        return false;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Line(std::string("audio: cannot open the mixer, playing silently (") + Mix_GetError() + ")");
        // Undoes the SDL_InitSubSystem above, since Close does so only for a device that opened.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    int got = Mix_AllocateChannels(device::MixerChannels);
    s.channels.assign(static_cast<size_t>(got > 0 ? got : 0), device::ChannelEntry{});
    s.open = true;
    return true;
}

bool AudioDevice::IsOpen() { return device::Current().open; }

void AudioDevice::Close() {
    device::State& s = device::Current();
    if (s.open) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        // The entries may hold the last reference to a sound, so they go after the channels are
        // halted and before the mixer closes.
        s.channels.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // Decoder libraries stay loaded (no Mix_Quit): songs still held by the game free their
    // decoders after this.
    s.open = false;
    s.attempted = false;
}

std::shared_ptr<SoundData> AudioDevice::LoadSound(const std::string& path) {
    if (!device::FileExists(path)) {
        LogOnce("missing:" + path, "audio: sound file missing, cue stays silent: " + path);
        return nullptr;
    }
    if (!device::Current().open) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        LogOnce("bad:" + path, "audio: cannot decode sound file " + path + ": " + Mix_GetError());
        return nullptr;
    }
    return std::make_shared<SoundData>(chunk);
}

std::shared_ptr<MusicData> AudioDevice::LoadMusic(const std::string& path) {
    if (!device::Current().open) return nullptr;
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (!music) {
        LogOnce("bad:" + path, "audio: cannot decode song file " + path + ": " + Mix_GetError());
        return nullptr;
    }
    return std::make_shared<MusicData>(music);
}

ChannelTicket AudioDevice::Play(const std::shared_ptr<SoundData>& sound, bool loop, float cueVolume,
                                const std::shared_ptr<AudioCategory>& category) {
    device::State& s = device::Current();
    if (!s.open || !sound) return {};
    // Gives a free channel or -1. Paused channels and those still fading after Stop count as busy.
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0 || channel >= static_cast<int>(s.channels.size())) {
        LogOnce("channels", "audio: every channel is busy; some cues are skipped");
        return {};
    }
    device::ChannelEntry& e = s.channels[static_cast<size_t>(channel)];
    // Overwriting the entry drops the finished sound it may still hold. The new sound is owned
    // here before playback starts, so the caller may release its own reference.
    e = device::ChannelEntry{s.nextToken++, sound, category, cueVolume};
    // The volume is set first so the sound never starts loud.
    Mix_Volume(channel, MixerVolume(device::Effective(e)));
    if (Mix_PlayChannel(channel, sound->chunk, loop ? -1 : 0) < 0) {
        LogOnce("play", std::string("audio: cannot play a sound: ") + Mix_GetError());
        e = device::ChannelEntry{};
        return {};
    }
    return {channel, e.token};
}

// Also clears the entry of a sound that has ended, which lets go of it without waiting for
// ReleaseFinished.
bool AudioDevice::IsAlive(const ChannelTicket& ticket) {
    device::ChannelEntry* e = device::EntryFor(ticket);
    if (!e) return false;
    // A paused channel still counts as playing for the mixer.
    if (Mix_Playing(ticket.channel)) return true;
    *e = device::ChannelEntry{};
    return false;
}

void AudioDevice::Pause(const ChannelTicket& ticket) {
    if (IsAlive(ticket)) Mix_Pause(ticket.channel);
}

void AudioDevice::Resume(const ChannelTicket& ticket) {
    if (IsAlive(ticket)) Mix_Resume(ticket.channel);
}

void AudioDevice::Stop(const ChannelTicket& ticket, bool immediate) {
    device::ChannelEntry* e = device::EntryFor(ticket);
    if (!e) return;
    // A paused channel would never finish its fade.
    if (immediate || Mix_Paused(ticket.channel))
        Mix_HaltChannel(ticket.channel);
    else
        Mix_FadeOutChannel(ticket.channel, device::FadeOutMs);
    // The channel is no longer the cue's, whatever the fade still sounds like; the sound stays
    // alive until the channel is reused or the finished channels are released.
    e->token = 0;
    // With the token at 0, category changes skip the fading tail, and a second Stop with this
    // ticket does nothing.
    e->category.reset();
}

void AudioDevice::SetCueVolume(const ChannelTicket& ticket, float cueVolume) {
    device::ChannelEntry* e = device::EntryFor(ticket);
    if (!e) return;
    // Kept so that a later category change multiplies the current cue volume, not the one given to
    // Play.
    e->cueVolume = cueVolume;
    Mix_Volume(ticket.channel, MixerVolume(device::Effective(*e)));
}

void AudioDevice::ApplyCategoryVolume(const AudioCategory* category) {
    auto& channels = device::Current().channels;
    for (size_t i = 0; i < channels.size(); ++i) {
        device::ChannelEntry& e = channels[i];
        if (e.token != 0 && e.category.get() == category)
            Mix_Volume(static_cast<int>(i), MixerVolume(device::Effective(e)));
    }
}

// Tests the sound, not the token, because Stop zeroes the token while the sound stays held for its
// fade. Paused channels count as playing and keep theirs.
void AudioDevice::ReleaseFinished() {
    auto& channels = device::Current().channels;
    for (size_t i = 0; i < channels.size(); ++i)
        if (channels[i].sound && !Mix_Playing(static_cast<int>(i))) channels[i] = device::ChannelEntry{};
}

int AudioDevice::MixerVolume(float volume) {
    // The negated test also sends NaN to 0. MIX_MAX_VOLUME is 128, so 0.3 gives 38.4 and rounds to
    // 38, and anything below 1/256 rounds to silence.
    if (!(volume > 0.0f)) return 0;
    if (volume >= 1.0f) return MIX_MAX_VOLUME;
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

void AudioDevice::LogOnce(const std::string& key, const std::string& text) {
    if (device::Current().logged.insert(key).second) Log::Line(text);
}

}  // namespace fw
