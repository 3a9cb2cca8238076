// A content folder of a run's own: the shipped content linked entry by entry, the maps one by one, so
// that a run can add a map of its own or stand a damaged copy in for a shipped one without touching
// the shipped files. The game reads it through EMBER_CONTENT.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "TestFiles.h"

namespace game::test {

class OwnContent {
public:
    explicit OwnContent(const std::filesystem::path& root) : root_(root) {
        namespace fs = std::filesystem;
        const fs::path shipped = fs::absolute(std::filesystem::path(EMBER_SOURCE_DIR) / "content");
        fs::remove_all(root_);
        fs::create_directories(root_ / "maps");
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "maps")
                fs::create_directory_symlink(entry.path(), root_ / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(shipped / "maps"))
            fs::create_symlink(entry.path(), Map(entry.path().filename().string()));
    }
    const std::filesystem::path& Root() const { return root_; }
    std::filesystem::path Map(const std::string& name) const { return root_ / "maps" / name; }

    // The map of that name holds these bytes from now on (a shipped one's link gives way to them).
    void WriteMap(const std::string& name, const std::string& text) const {
        std::filesystem::remove(Map(name));
        std::ofstream(Map(name), std::ios::binary) << text;
    }
    // The map keeps only its first half, as a copy cut short leaves it.
    void CutInHalf(const std::string& name) const {
        const std::string text = testfiles::ReadText(Map(name));
        WriteMap(name, text.substr(0, text.size() / 2));
    }
    // A copy of a shipped map under a name of the player's own whose layers all declare this size.
    void WriteResized(const std::string& name, const std::string& from, long long width, long long height) const {
        const std::string text = testfiles::ReadText(Map(from));
        const std::string size = "$1width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) + "\"";
        const std::regex declared("(<(?:map|layer) [^>]*?)width=\"[0-9]+\" height=\"[0-9]+\"");
        WriteMap(name, std::regex_replace(text, declared, size));
    }

    // The game started while it lives reads this folder.
    class InUse {
    public:
        explicit InUse(const OwnContent& content) { ::setenv("EMBER_CONTENT", content.Root().c_str(), 1); }
        ~InUse() { ::unsetenv("EMBER_CONTENT"); }
        InUse(const InUse&) = delete;
        InUse& operator=(const InUse&) = delete;
    };

private:
    std::filesystem::path root_;
};

}  // namespace game::test
