// Entry point: reads the command line, prepares the documents folder and the log, and runs the game.
#include <iostream>
#include <string>
#include <vector>

#include "fw/Log.h"
#include "fw/RunOptions.h"
#include "fw/Storage.h"
#include "shell/MainGame.h"

namespace {
namespace entry {

constexpr const char* LogFileName = "game.log";
// The exit status of a scripted run (headless, a set number of frames) in which the game refused a story
// step that no row of the step table declares: the run that met one fails, as a test's would.
constexpr int RefusedStepsStatus = 3;

}  // namespace entry
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv, argv + argc);
    const std::string program = argc > 0 ? argv[0] : "emberfall";
    fw::ParseResult parsed = fw::ParseRunOptions(args);
    if (!parsed.Error.empty()) {
        std::cerr << parsed.Error << "\n" << fw::RunOptionsUsage(program);
        return 2;
    }
    const fw::RunOptions& options = parsed.Options;
    if (options.ShowHelp) {
        std::cout << fw::RunOptionsUsage(program);
        return 0;
    }
    if (!options.DocumentsDir.empty()) fw::Storage::SetDocumentsFolder(options.DocumentsDir);
    const fw::Storage::Folders folders = fw::Storage::CurrentFolders();
    if (fw::Storage::EnsureDocumentsFolder())
        fw::Log::SetFile(folders.State + "/" + entry::LogFileName);
    else
        fw::Log::Line("cannot create the game's folders: " + fw::Storage::LastError());
    // Saves kept somewhere unusual are worth knowing about (the log also writes to stderr).
    if (!folders.Problem.empty()) fw::Log::Line(folders.Problem);
    if (options.Seed) {
        game::MainGame::SharedRandom.Seed(*options.Seed);
        fw::Random::SeedDefaults(*options.Seed);
    }

    int code = 0;
    {
        game::MainGame game;
        code = game.Run(options);
        if (const int refused = game::MainGame::RefusedStorySteps; code == 0 && options.Headless && refused > 0) {
            fw::Log::Line("scripted run refused " + std::to_string(refused) + " story step(s)");
            code = entry::RefusedStepsStatus;
        }
    }
    fw::Log::SetFile("");
    return code;
}
