/*
 * Holds one group's volume, kept at 0 or above, and passes each change on to the channels playing
 * in that group.
 */
#include "fw/AudioCategory.h"

#include "fw/AudioDevice.h"

namespace fw {
namespace {
namespace audio_category {
float Sanitise(float v) { return v > 0.0f ? v : 0.0f; }  // also turns NaN into 0
}  // namespace audio_category
}  // namespace

AudioCategory::AudioCategory(std::string name, float volume)
    : name_(std::move(name)), volume_(audio_category::Sanitise(volume)) {}

void AudioCategory::SetVolume(float volume) {
    std::lock_guard<std::recursive_mutex> lock(AudioDevice::Mutex());
    // Stored first, because the device reads it back through Volume, which takes the same
    // recursive lock again.
    volume_ = audio_category::Sanitise(volume);
    AudioDevice::ApplyCategoryVolume(this);
}

float AudioCategory::Volume() const {
    std::lock_guard<std::recursive_mutex> lock(AudioDevice::Mutex());
    return volume_;
}

}  // namespace fw
