// The pixels the sprite batches' sprites cover on their targets (each sprite's box after its
// transform, cut to the viewport), summed while on and while the device rasterizes (a sprite drawn
// without pixels writes none): the least a frame's sprites must write. Off in
// the game; the benchmarks turn it on to set each frame's fill floor.
#pragma once

#include <cstdint>

namespace fw::fillmeter {

void SetOn(bool on);
bool On();
void Add(uint64_t pixels);
uint64_t Pixels();  // since the start of the process

}  // namespace fw::fillmeter
