/*
 * Forwards to the shared audio device and the media player, holding the device mutex for the whole
 * of each call; Shutdown stops the music before it closes the device.
 */
#include "fw/AudioSystem.h"

#include "fw/AudioDevice.h"
#include "fw/MediaPlayer.h"

namespace fw {

bool AudioSystem::Open() {
    AudioDevice::Lock lock(AudioDevice::Mutex());
    return AudioDevice::Open();
}

bool AudioSystem::IsOpen() {
    AudioDevice::Lock lock(AudioDevice::Mutex());
    return AudioDevice::IsOpen();
}

void AudioSystem::Shutdown() {
    AudioDevice::Lock lock(AudioDevice::Mutex());
    MediaPlayer::Stop();
    AudioDevice::Close();
}

}  // namespace fw
