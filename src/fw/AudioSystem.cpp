#include "fw/AudioSystem.h"

#include "fw/AudioDevice.h"
#include "fw/MediaPlayer.h"

namespace fw {
namespace {
using Lock = std::lock_guard<std::recursive_mutex>;
}  // namespace

bool AudioSystem::Open() {
    Lock lock(AudioDevice::Mutex());
    return AudioDevice::Open();
}

bool AudioSystem::IsOpen() {
    Lock lock(AudioDevice::Mutex());
    return AudioDevice::IsOpen();
}

void AudioSystem::Shutdown() {
    Lock lock(AudioDevice::Mutex());
    MediaPlayer::Stop();
    AudioDevice::Close();
}

}  // namespace fw
