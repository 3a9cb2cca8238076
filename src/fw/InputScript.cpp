/*
 * Turns a text script into events keyed by frame number and replays them through the fw::input
 * functions. Parse cuts the text into lines and words, checks each line by device and action, and
 * collects events in a local multimap that replaces events_ once the whole text has passed.
 * LoadFile reads a bounded file and hands it to Parse. ApplyFrame and FocusAt look up one frame
 * without changing the script: the first injects device events, the second answers for window
 * events, so a driver needs both to cover a frame.
 */
#include "fw/InputScript.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <vector>

#include "fw/GameController.h"
#include "fw/Input.h"

namespace fw {

namespace {
namespace script {

// Gives Parse an owned lowercase copy to compare with lowercase literals. The cast to unsigned
// char is needed because std::tolower is undefined for negative values other than EOF.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The words are views into the caller's text, so they must not outlive it; Parse copies what an
// event keeps. Runs of blanks count as one break: "5\tkey  tap Z " gives four words.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        // Trailing blanks leave start at the end of the line, and this test keeps them from adding
        // an empty word.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// Reads a whole decimal word within lo..hi, both included; an empty word, trailing characters or
// overflow give nothing.
std::optional<int64_t> Integer(std::string_view s, int64_t lo, int64_t hi) {
    int64_t v = 0;
    const char* b = s.data();
    const char* e = s.data() + s.size();
    // std::from_chars takes a minus sign but no plus sign, so the plus is skipped by hand.
    if (b != e && *b == '+') ++b;
    auto [end, err] = std::from_chars(b, e, v);
    // from_chars stops quietly at the first character it cannot use, so "12x" reads as 12 and only
    // the end check rejects it.
    if (err != std::errc() || end != e || v < lo || v > hi) return std::nullopt;
    return v;
}

std::optional<float> Number(std::string_view s, float limit) {
    float v = 0.0f;
    const char* b = s.data();
    const char* e = s.data() + s.size();
    if (b != e && *b == '+') ++b;
    auto [end, err] = std::from_chars(b, e, v);
    // from_chars also reads "inf" and "nan"; the finite test is what stops nan, since comparing it
    // with the limit is false.
    if (err != std::errc() || end != e || !std::isfinite(v) || std::fabs(v) > limit) return std::nullopt;
    return v;
}

std::string Quoted(std::string_view s) { return "'" + std::string(s) + "'"; }

}  // namespace script
}  // namespace

std::string InputScript::Parse(std::string_view text) {
    // Cleared before any line is read, so each error return below leaves the script empty rather
    // than holding the previous one.
    events_.clear();
    std::multimap<int64_t, Event> parsed;
    size_t lineNumber = 0;
    size_t pos = 0;
    // The last line needs no newline: for "a\nb" pos goes 0, 2, 4 and the loop ends as 4 exceeds
    // the size 3. Text ending in a newline yields one more empty line, which is skipped.
    while (pos <= text.size()) {
        size_t nl = text.find('\n', pos);
        std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++lineNumber;
        if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        // Windows line ends leave a carriage return that Words would keep as part of the last
        // word.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::vector<std::string_view> w = script::Words(line);
        if (w.empty()) continue;

        auto fail = [lineNumber](const std::string& problem) {
            return "line " + std::to_string(lineNumber) + ": " + problem;
        };
        // Returns "" when the line has exactly n words, the frame number included. Otherwise it
        // quotes the last word present or the first surplus one.
        auto expectCount = [&](size_t n) -> std::string {
            if (w.size() < n) return fail("missing words after " + script::Quoted(w.back()));
            if (w.size() > n) return fail("unexpected " + script::Quoted(w[n]));
            return {};
        };

        auto frame = script::Integer(w[0], 0, MaxFrame);
        if (!frame) return fail("bad frame number " + script::Quoted(w[0]));
        // Guards the reads of w[1] and w[2] just below; the exact count depends on the device and
        // action and is checked in each branch.
        if (w.size() < 3) return fail("incomplete event");
        const std::string device = script::Lower(w[1]);
        const std::string action = script::Lower(w[2]);
        Event ev{};

        if (device == "key") {
            if (std::string e = expectCount(4); !e.empty()) return e;
            auto key = KeyFromName(w[3]);
            // KeyFromName accepts "None" and "0", but a key state never holds that key, so such an
            // event would have no effect.
            if (!key || *key == Keys::None) return fail("unknown key " + script::Quoted(w[3]));
            ev.key = *key;
            if (action == "down") {
                ev.kind = Kind::KeyDown;
            } else if (action == "up") {
                ev.kind = Kind::KeyUp;
            } else if (action == "tap") {
                ev.kind = Kind::KeyDown;
                // Stored as a copy, so the same event can be turned into the release. The release
                // takes its place in frame+1 now: "5 key tap Z" followed by "6 key down Z"
                // releases and then presses at frame 6, while the opposite line order ends with Z
                // up.
                parsed.emplace(*frame, ev);
                ev.kind = Kind::KeyUp;
                parsed.emplace(*frame + 1, ev);
                continue;
            } else {
                return fail("unknown key action " + script::Quoted(w[2]));
            }
        } else if (device == "mouse") {
            if (action == "move") {
                if (std::string e = expectCount(5); !e.empty()) return e;
                auto x = script::Number(w[3], MaxCoordinate);
                auto y = script::Number(w[4], MaxCoordinate);
                // Quotes the first coordinate that failed: y is named only when x was good.
                if (!x || !y) return fail("bad position " + script::Quoted(x ? w[4] : w[3]));
                ev.kind = Kind::MouseMove;
                ev.x = *x;
                ev.y = *y;
            } else if (action == "down" || action == "up") {
                if (std::string e = expectCount(4); !e.empty()) return e;
                const std::string b = script::Lower(w[3]);
                // An unknown name becomes -1, which the next line turns into an error, so stored
                // buttons are 0, 1 or 2.
                ev.button = b == "left" ? 0 : b == "right" ? 1 : b == "middle" ? 2 : -1;
                if (ev.button < 0) return fail("unknown mouse button " + script::Quoted(w[3]));
                ev.kind = action == "down" ? Kind::MouseDown : Kind::MouseUp;
            } else if (action == "wheel") {
                if (std::string e = expectCount(4); !e.empty()) return e;
                auto d = script::Integer(w[3], -1000000, 1000000);
                if (!d) return fail("bad wheel delta " + script::Quoted(w[3]));
                ev.kind = Kind::MouseWheel;
                // The wheel delta shares the button field; the range just checked fits an int.
                ev.button = static_cast<int>(*d);
            } else {
                return fail("unknown mouse action " + script::Quoted(w[2]));
            }
        } else if (device == "touch") {
            if (action != "down" && action != "move" && action != "up")
                return fail("unknown touch action " + script::Quoted(w[2]));
            // A release carries no position, so it has 4 words where down and move have 6.
            if (std::string e = expectCount(action == "up" ? 4 : 6); !e.empty()) return e;
            auto finger = script::Integer(w[3], 0, MaxFinger);
            if (!finger) return fail("bad touch id " + script::Quoted(w[3]));
            ev.finger = *finger;
            if (action == "up") {
                ev.kind = Kind::TouchUp;
            } else {
                auto x = script::Number(w[4], MaxCoordinate);
                auto y = script::Number(w[5], MaxCoordinate);
                if (!x || !y) return fail("bad position " + script::Quoted(x ? w[5] : w[4]));
                ev.kind = action == "down" ? Kind::TouchDown : Kind::TouchMove;
                ev.x = *x;
                ev.y = *y;
            }
        } else if (device == "pad") {
            if (action == "connect" || action == "disconnect") {
                if (std::string e = expectCount(3); !e.empty()) return e;
                ev.kind = action == "connect" ? Kind::PadConnect : Kind::PadDisconnect;
            } else if (action == "down" || action == "up") {
                if (std::string e = expectCount(4); !e.empty()) return e;
                auto element = GameController::ElementFromName(w[3]);
                // The four stick axes have no pressed state to script and are refused here; other
                // elements, the triggers among them, pass as buttons.
                if (!element || *element == ControllerElement::LeftX || *element == ControllerElement::LeftY ||
                    *element == ControllerElement::RightX || *element == ControllerElement::RightY)
                    return fail("unknown pad button " + script::Quoted(w[3]));
                ev.kind = action == "down" ? Kind::PadDown : Kind::PadUp;
                // Keeps the spelling from the script, not a lowercase form; the copy is needed
                // because w views text the caller owns.
                ev.name = std::string(w[3]);
            } else if (action == "axis") {
                if (std::string e = expectCount(5); !e.empty()) return e;
                auto element = GameController::ElementFromName(w[3]);
                if (!element || !GameController::IsAxis(*element))
                    return fail("unknown pad axis " + script::Quoted(w[3]));
                auto v = script::Number(w[4], 1.0f);
                if (!v) return fail("bad axis value " + script::Quoted(w[4]) + " (-1..1)");
                ev.kind = Kind::PadAxis;
                ev.name = std::string(w[3]);
                ev.x = *v;
            } else {
                return fail("unknown pad action " + script::Quoted(w[2]));
            }
        } else if (device == "window") {
            if (std::string e = expectCount(3); !e.empty()) return e;
            if (action != "blur" && action != "focus") return fail("unknown window action " + script::Quoted(w[2]));
            ev.kind = action == "blur" ? Kind::FocusLost : Kind::FocusGained;
        } else {
            return fail("unknown device " + script::Quoted(w[1]) + " (key, mouse, touch, pad or window)");
        }
        // Reached by every accepted line except a tap, which has stored its two events already.
        // Equal keys go in after the existing ones, which keeps file order within a frame.
        parsed.emplace(*frame, std::move(ev));
    }
    events_ = std::move(parsed);
    return {};
}

// Clears the old script first, so a failed read leaves it empty, as a failed Parse does.
std::string InputScript::LoadFile(const std::string& path) {
    events_.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) return "cannot read " + path;
    std::string text;
    char buffer[65536];
    while (in) {
        in.read(buffer, sizeof buffer);
        // The final read is usually short and sets the fail and end flags, yet its bytes count;
        // gcount tells how many arrived.
        text.append(buffer, static_cast<size_t>(in.gcount()));
        // Checked after each block, so an oversized file is dropped at most one buffer past the
        // limit; exactly MaxFileBytes is still accepted.
        if (text.size() > MaxFileBytes) return "cannot read " + path + " (larger than 16 MiB)";
    }
    // Reaching the end sets failbit as well, so only badbit tells a real read error from a normal
    // finish.
    if (in.bad()) return "cannot read " + path;
    return Parse(text);
}

// Frames without events do nothing. Nothing is consumed, so calling this twice for one frame
// injects its events twice.
void InputScript::ApplyFrame(int64_t frame) const {
    auto [first, last] = events_.equal_range(frame);
    for (auto it = first; it != last; ++it) {
        const Event& e = it->second;
        switch (e.kind) {
            case Kind::KeyDown:
                input::KeyDown(e.key);
                break;
            case Kind::KeyUp:
                input::KeyUp(e.key);
                break;
            case Kind::MouseMove:
                // Mouse positions are whole pixels, with halves rounded away from zero: 10.5
                // becomes 11 and -10.5 becomes -11. Touch positions below keep their fractions.
                input::MouseMove(static_cast<int>(std::lround(e.x)), static_cast<int>(std::lround(e.y)));
                break;
            case Kind::MouseDown:
                input::MouseButton(e.button, true);
                break;
            case Kind::MouseUp:
                input::MouseButton(e.button, false);
                break;
            case Kind::MouseWheel:
                input::MouseWheel(e.button);
                break;
            case Kind::TouchDown:
                input::TouchDown(e.finger, e.x, e.y);
                break;
            case Kind::TouchMove:
                input::TouchMove(e.finger, e.x, e.y);
                break;
            case Kind::TouchUp:
                input::TouchUp(e.finger);
                break;
            case Kind::PadConnect:
                input::ControllerConnected(true);
                break;
            case Kind::PadDisconnect:
                input::ControllerConnected(false);
                break;
            case Kind::PadDown:
                input::ControllerButton(e.name, true);
                break;
            case Kind::PadUp:
                input::ControllerButton(e.name, false);
                break;
            case Kind::PadAxis:
                input::ControllerAxis(e.name, e.x);
                break;
            case Kind::FocusLost:
            case Kind::FocusGained:
                break;  // the game's own (FocusAt)
        }
    }
}

// The last window event of the frame wins: blur then focus gives true. An empty result means no
// change was scripted, which differs from false.
std::optional<bool> InputScript::FocusAt(int64_t frame) const {
    std::optional<bool> focus;
    auto [first, last] = events_.equal_range(frame);
    for (auto it = first; it != last; ++it) {
        if (it->second.kind == Kind::FocusLost) focus = false;
        if (it->second.kind == Kind::FocusGained) focus = true;
    }
    return focus;
}

}  // namespace fw
