// Command-line options of the game binary: the headless driver used by end-to-end tests and by
// anyone checking what a change looks like.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fw {

struct RunOptions {
    bool Headless = false;        // no window: offscreen video driver, dummy audio
    int Frames = -1;              // run this many frames, then exit 0 (-1: until the game exits)
    std::string InputScriptPath;  // scripted key, mouse, touch and pad events
    std::string ScreenshotPath;   // PNG of the back buffer after the last frame
    std::vector<std::pair<int, std::string>> ScreenshotsAt;  // PNG after frame N
    std::optional<int> Seed;                                 // seed of the shared random generator
    std::string DocumentsDir;                                // overrides the documents folder
    bool Deterministic = false;  // worker loads the loop waits on finish before the next frame
    bool Developer = false;      // start on the developer start screen
    bool Windowed = false;       // force a window even when the settings ask for full screen
    // The input script's frames and --frames count from the frame the game says it is ready for
    // input (Game::MarkInputReady: the title shows), however long its start-up took; so does the
    // last frame's screenshot. --screenshot-at keeps counting from the start.
    bool InputFromReady = false;
    bool ShowHelp = false;
};

struct ParseResult {
    RunOptions Options;
    std::string Error;  // empty when the arguments were good
};

// Parses argv (argv[0] is skipped). Never throws; a bad option gives an error naming it.
ParseResult ParseRunOptions(const std::vector<std::string>& args);

std::string RunOptionsUsage(const std::string& program);

}  // namespace fw
