// The game binary as the run tests start it: the command line said once. Leaks inside the system's
// audio and GL drivers are not the game's, so the leak check is off and only the exit code counts.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <sys/wait.h>

#include "TestFiles.h"
#include "TitleKeys.h"

namespace gamebinary {

// Runs the binary with these arguments, its output and errors into `output`; `prefix` stands before
// the binary (an environment setting, a time limit). The exit code, or -1 when it did not exit by
// itself.
inline int Run(const std::string& arguments, const std::filesystem::path& output, const std::string& prefix = "") {
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 " + prefix + std::string(EMBER_GAME_BINARY) + " " +
                                arguments + " > " + output.string() + " 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The options of a headless run that plays an input file for a number of frames.
struct Headless {
    int Frames = 0;
    int Seed = 1;
    bool Deterministic = true;  // a started level load finishes before the next frame
    std::filesystem::path Documents{};
    std::filesystem::path Input{};                                 // none when empty
    std::vector<std::pair<int, std::filesystem::path>> ShotsAt{};  // a screenshot at each frame
    std::filesystem::path LastShot{};                              // the last frame's, none when empty

    std::string Arguments() const {
        std::string a = std::string("--headless") + (Deterministic ? " --deterministic" : "") + " --frames " +
                        std::to_string(Frames) + " --seed " + std::to_string(Seed) + " --documents " +
                        Documents.string() + (Input.empty() ? "" : " --input " + Input.string());
        for (const auto& [frame, file] : ShotsAt)
            a += " --screenshot-at " + std::to_string(frame) + ":" + file.string();
        if (!LastShot.empty()) a += " --screenshot " + LastShot.string();
        return a;
    }
};

inline int Run(const Headless& run, const std::filesystem::path& output) { return Run(run.Arguments(), output); }

// A new game from the title in a folder of its own under the tests' scratch folder: the test's input
// and screenshot frames counted from the start of play as if it had begun at 300 (before the title
// had its intro), deterministic, seed 1; out.txt holds the output, docs/ the game's documents.
class NewGame {
public:
    explicit NewGame(const std::string& folder) : Dir(std::filesystem::path(EMBER_TEST_TMP) / folder) {
        std::filesystem::remove_all(Dir);
        std::filesystem::create_directories(Dir / "docs");
    }

    // The input for that many frames, a screenshot (Dir/name) at each frame given; the exit code.
    int Run(const std::string& input, int frames, const std::vector<std::pair<int, std::string>>& shots) const {
        std::ofstream(Dir / "input.txt") << titlekeys::NewGame << titlekeys::Shifted(input, Shift);
        Headless run{.Frames = frames + Shift, .Documents = Dir / "docs", .Input = Dir / "input.txt"};
        for (const auto& [frame, name] : shots) run.ShotsAt.emplace_back(frame + Shift, Dir / name);
        return gamebinary::Run(run, Dir / "out.txt");
    }
    std::string Output() const { return testfiles::ReadText(Dir / "out.txt"); }
    std::string Log() const { return testfiles::ReadText(Dir / "docs" / "game.log"); }

    static constexpr int Shift = titlekeys::NewGamePlayFrame - 300;
    const std::filesystem::path Dir;
};

}  // namespace gamebinary
