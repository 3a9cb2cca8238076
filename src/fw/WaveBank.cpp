#include "fw/WaveBank.h"

namespace fw {

WaveBank::WaveBank(AudioEngine& /*engine*/, std::string path) : path_(std::move(path)) {}

}  // namespace fw
