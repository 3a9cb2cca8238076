#include "fw/AudioSystem.h"

namespace fw {

void AudioSystem::Shutdown() {}

}  // namespace fw
