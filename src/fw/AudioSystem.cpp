#include "fw/AudioSystem.h"

#include "fw/AudioDevice.h"
#include "fw/MediaPlayer.h"

namespace fw {
namespace AudioSystemFile {
namespace {
using Lock = std::lock_guard<std::recursive_mutex>;
}  // namespace
}  // namespace AudioSystemFile

bool AudioSystem::Open() {
    AudioSystemFile::Lock lock(AudioDevice::Mutex());
    return AudioDevice::Open();
}

bool AudioSystem::IsOpen() {
    AudioSystemFile::Lock lock(AudioDevice::Mutex());
    return AudioDevice::IsOpen();
}

void AudioSystem::Shutdown() {
    AudioSystemFile::Lock lock(AudioDevice::Mutex());
    MediaPlayer::Stop();
    AudioDevice::Close();
}

}  // namespace fw
