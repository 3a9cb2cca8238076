// The headless driver's input script: plain text naming, frame by frame, the key, mouse, touch
// and hardware-controller events to inject.
//
// One event per line; '#' starts a comment; blank lines are ignored; words are separated by
// spaces or tabs; names ignore case. Frames are the loop's frame numbers (the first update is
// frame 1) and may come in any order; the events of one frame are injected in file order.
// Coordinates are back-buffer pixels.
//
//   <frame> key down <KeyName>            KeyName as fw::KeyName writes it: Left, Z, Space, D1, F5
//   <frame> key up <KeyName>
//   <frame> key tap <KeyName>             down at <frame>, up at <frame>+1
//   <frame> mouse move <x> <y>
//   <frame> mouse down|up left|right|middle
//   <frame> mouse wheel <delta>           120 per notch, up positive
//   <frame> touch down|move <id> <x> <y>  <id>: any number 0..1000000 naming the finger
//   <frame> touch up <id>
//   <frame> pad connect|disconnect        the injected hardware controller
//   <frame> pad down|up <ButtonName>      a, b, x, y, start, back, guide, leftshoulder,
//                                         rightshoulder, lefttrigger, righttrigger, dpup, dpdown,
//                                         dpleft, dpright, leftstick, rightstick
//   <frame> pad axis <name> <value>       leftx, lefty, rightx, righty (-1..1, y down positive),
//                                         lefttrigger, righttrigger (0..1)
//   <frame> window blur|focus             the window loses or regains the focus (before the
//                                         frame's update)
//
// A pad event with no controller connected connects the injected one first; the game counts no
// press on a controller's first frame, so connect it a frame earlier.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "fw/Keys.h"

namespace fw {

class InputScript {
public:
    // Replaces the script with the text's events. Returns "" on success, otherwise
    // "line N: <problem>" and the script is left empty. The caller logs the error.
    std::string Parse(std::string_view text);
    // The same from a file; "cannot read <path>" when it cannot be read.
    std::string LoadFile(const std::string& path);

    // Injects the events of that frame (fw::input), in file order.
    void ApplyFrame(int64_t frame) const;
    // The window's focus after that frame's window events (true: focused), if it has any.
    std::optional<bool> FocusAt(int64_t frame) const;

    size_t EventCount() const { return events_.size(); }
    // The last frame with an event, -1 when there is none.
    int64_t LastFrame() const { return events_.empty() ? -1 : events_.rbegin()->first; }

    // Files larger than this are refused.
    static constexpr size_t MaxFileBytes = 16u << 20;
    // Largest frame number, finger id and coordinate magnitude accepted.
    static constexpr int64_t MaxFrame = 100000000;
    static constexpr int64_t MaxFinger = 1000000;
    static constexpr float MaxCoordinate = 1.0e6f;

private:
    enum class Kind {
        KeyDown,
        KeyUp,
        MouseMove,
        MouseDown,
        MouseUp,
        MouseWheel,
        TouchDown,
        TouchMove,
        TouchUp,
        PadConnect,
        PadDisconnect,
        PadDown,
        PadUp,
        PadAxis,
        FocusLost,
        FocusGained,
    };
    struct Event {
        Kind kind;
        Keys key = Keys::None;
        int button = 0;  // mouse button; wheel delta
        int64_t finger = 0;
        float x = 0.0f;  // also the pad axis value
        float y = 0.0f;
        std::string name;  // pad control
    };

    // Same-frame events keep their insertion (file) order.
    std::multimap<int64_t, Event> events_;
};

}  // namespace fw
