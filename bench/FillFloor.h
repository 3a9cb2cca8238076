// The arithmetic of a scene's fill floor: what its frames cannot go below. Each frame's floor is the
// fragments it shaded, priced as plain full-screen passes, plus the pixels it cleared, priced as
// full-screen clears; both prices are the medians of passes timed after every frame of the same run.
// Kept apart from the timing so that a test can check it with made-up figures.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace bench {

// One scene's measured frames, each beside the passes that price its floor.
struct FrameRecord {
    std::vector<double> Frames;   // milliseconds
    std::vector<double> Passes;   // milliseconds of one plain full-screen pass
    std::vector<double> Clears;   // milliseconds of one full-screen clear
    std::vector<double> Shaded;   // screens of fragments shaded
    std::vector<double> Cleared;  // screens cleared
    double Sprites = 0.0;
    double Draws = 0.0;
};

inline double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

inline double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const size_t at = std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())));
    return values[at];
}

struct FloorFigures {
    double MedianMs = 0.0;
    double PassMs = 0.0;            // one plain full-screen pass
    double ClearMs = 0.0;           // one full-screen clear
    double FloorMs = 0.0;           // the median of the frames' own floors
    double FrameOverFloor = 0.0;    // the median of each frame over its own floor
    double FullScreenPasses = 0.0;  // the median frame in plain passes
};

// Each frame is set against its own floor: a fight whose phases draw very different amounts would
// otherwise set the median frame of one phase against the median floor of another.
inline FloorFigures PriceFrames(const FrameRecord& r) {
    FloorFigures f;
    f.MedianMs = Median(r.Frames);
    f.PassMs = Median(r.Passes);
    f.ClearMs = Median(r.Clears);
    std::vector<double> floors;
    std::vector<double> overFloor;
    const size_t n = std::min({r.Frames.size(), r.Shaded.size(), r.Cleared.size()});
    for (size_t i = 0; i < n; ++i) {
        floors.push_back(r.Shaded[i] * f.PassMs + r.Cleared[i] * f.ClearMs);
        if (floors.back() > 0.0) overFloor.push_back(r.Frames[i] / floors.back());
    }
    f.FloorMs = Median(floors);
    f.FrameOverFloor = Median(overFloor);
    f.FullScreenPasses = f.PassMs > 0.0 ? f.MedianMs / f.PassMs : 0.0;
    return f;
}

}  // namespace bench
