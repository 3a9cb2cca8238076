// The headless driver's input script: parsed, then every frame that holds events is applied (the
// first few thousand frames).
#include "fw/InputScript.h"

#include <algorithm>
#include <string_view>

#include "FuzzTarget.h"
#include "fw/Input.h"

EMBER_FUZZ_TARGET(inputscript) {
    fw::InputScript script;
    script.Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    const int64_t last = std::min<int64_t>(script.LastFrame(), 4000);
    for (int64_t frame = 0; frame <= last; ++frame) {
        (void)script.FocusAt(frame);
        script.ApplyFrame(frame);
        fw::input::NewFrame(frame * 16);
    }
    fw::input::ResetAll();
    return 0;
}
