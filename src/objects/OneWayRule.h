// The numbers of a jump-through platform's landing rule (the test is in OneWayLanding.h), apart from
// the test so that a kind can show its own numbers in its header.
#pragma once

namespace game {

struct OneWayRule {
    float RiseLimit = -10.0f;  // his vertical speed must be above this
    int FeetOffset = 56;       // his feet box: this far below his top...
    int FeetHeight = 11;       // ...and this high, as wide as his body (48, from 8 in)
    int StripHeight = 7;       // the platform's top strip, as wide as the platform
};

}  // namespace game
