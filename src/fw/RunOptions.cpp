/*
 * Turns the command line into a RunOptions in one walk over the arguments, left to right. A flag
 * sets its field; an option with a value also takes the next argument. The first bad argument ends
 * the walk with Error set and the options read so far still in the result, so callers must look at
 * Error first. A repeated option keeps its last value, except --screenshot-at, which adds to a
 * list.
 */
#include "fw/RunOptions.h"

#include <charconv>

namespace fw {
namespace {
namespace run_options {

// The whole text must be a number: "12x" stops at the x and fails, as do "+5" and a number too big
// for an int. A failed parse can still have written to out (12 for "12x").
bool ParseInt(const std::string& text, int& out) {
    if (text.empty()) return false;
    const char* b = text.data();
    const char* e = text.data() + text.size();
    auto [p, ec] = std::from_chars(b, e, out);
    return ec == std::errc() && p == e;
}

}  // namespace run_options
}  // namespace

ParseResult ParseRunOptions(const std::vector<std::string>& args) {
    ParseResult r;
    RunOptions& o = r.Options;
    bool framesGiven = false;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves the loop's own index on, so the value is not read again as an option. Whatever
        // follows is taken: in "--input --headless" the path is "--headless".
        auto needValue = [&](std::string& value) -> bool {
            if (i + 1 >= args.size()) {
                r.Error = "option " + a + " needs a value";
                return false;
            }
            value = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.Headless = true;
        } else if (a == "--deterministic") {
            o.Deterministic = true;
        } else if (a == "--developer") {
            o.Developer = true;
        } else if (a == "--windowed") {
            o.Windowed = true;
        } else if (a == "--input-from-title") {
            o.InputFromReady = true;
        } else if (a == "--help" || a == "-h") {
            o.ShowHelp = true;
        } else if (a == "--frames") {
            if (!needValue(v)) return r;
            if (!run_options::ParseInt(v, o.Frames) || o.Frames < 0) {
                r.Error = "option --frames needs a whole number of 0 or more, not '" + v + "'";
                return r;
            }
            framesGiven = true;
        } else if (a == "--input") {
            if (!needValue(o.InputScriptPath)) return r;
        } else if (a == "--screenshot") {
            if (!needValue(o.ScreenshotPath)) return r;
        } else if (a == "--screenshot-at") {
            if (!needValue(v)) return r;
            auto colon = v.find(':');
            int frame = 0;
            // Split at the first colon, so the path may hold more of them: "30:a:b.png" is frame
            // 30 and path "a:b.png". An empty path, as in "30:", is refused.
            if (colon == std::string::npos || !run_options::ParseInt(v.substr(0, colon), frame) || frame < 0 ||
                colon + 1 >= v.size()) {
                r.Error = "option --screenshot-at needs FRAME:PATH, not '" + v + "'";
                return r;
            }
            o.ScreenshotsAt.emplace_back(frame, v.substr(colon + 1));
        } else if (a == "--seed") {
            if (!needValue(v)) return r;
            int seed = 0;
            if (!run_options::ParseInt(v, seed)) {
                r.Error = "option --seed needs a whole number, not '" + v + "'";
                return r;
            }
            o.Seed = seed;
        } else if (a == "--documents") {
            if (!needValue(o.DocumentsDir)) return r;
            if (o.DocumentsDir.empty()) {
                r.Error = "option --documents needs a folder";
                return r;
            }
        } else {
            r.Error = "unknown option '" + a + "'";
            return r;
        }
    }
    // Decided after the loop so that the order of the two options does not matter; --frames 0
    // counts as given too.
    if (o.Headless && framesGiven) o.Deterministic = true;
    return r;
}

std::string RunOptionsUsage(const std::string& program) {
    return "usage: " + program +
           " [--headless] [--frames N] [--input FILE] [--screenshot PATH] [--screenshot-at N:PATH]"
           " [--seed N] [--documents DIR] [--deterministic] [--developer] [--windowed] [--input-from-title]";
}

}  // namespace fw
