// Benchmarks run the game, which writes its settings, achievements and saves: give each benchmark
// process a documents folder of its own (removed at exit), never the player's real one.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "fw/Storage.h"

namespace bench {

inline void UseOwnDocumentsFolder() {
    // Never destroyed: the exit handler that removes the folder runs after the statics' destructors
    // (it is registered before this one's), and must still find its name.
    static const std::string* Folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "emberfall-bench-XXXXXX").string();
        const char* made = mkdtemp(pattern.data());
        if (made == nullptr) std::abort();  // never fall back to the real folder
        fw::Storage::SetDocumentsFolder(made);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(*Folder, ec);
        });
        return new std::string(made);
    }();
    (void)Folder;
}

}  // namespace bench
