// Helpers of the level tests: level files written into a fresh temporary folder and the device log
// captured.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "fw/GameTime.h"
#include "fw/Log.h"
#include "fw/Texture2D.h"
#include "level/Level.h"
#include "shell/MainGame.h"
#include "world/LevelReader.h"

namespace game::test {

// One frame at the fixed step: 16 whole milliseconds.
inline const fw::GameTime OneFrame{fw::TargetElapsedTime, {}, false};

class TempDir {
public:
    TempDir() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("level-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }
    std::string Write(const std::string& name, const std::string& text) const {
        std::filesystem::path file = path_ / name;
        std::ofstream out(file, std::ios::binary);
        out << text;
        return file.string();
    }

private:
    std::filesystem::path path_;
};

// Collects the device log's lines while it lives.
class LogCapture {
public:
    LogCapture() {
        fw::Log::SetQuiet(true);
        fw::Log::SetSink([this](const std::string& line) {
            std::lock_guard<std::mutex> lock(mutex_);
            lines_.push_back(line);
        });
    }
    ~LogCapture() {
        fw::Log::SetSink({});
        fw::Log::SetQuiet(false);
    }
    std::vector<std::string> Lines() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return lines_;
    }
    int Count(const std::string& part) const {
        int n = 0;
        for (const std::string& l : Lines()) n += l.find(part) != std::string::npos ? 1 : 0;
        return n;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

// A level file in the layout the reader expects, filled from small parts.
struct LevelFile {
    int Width = 24;
    int Height = 13;
    std::map<int, std::map<std::pair<int, int>, uint32_t>> Tiles;  // layer k -> (row, column) -> gid
    std::map<std::pair<int, int>, uint32_t> Collision;             // (row, column) -> value
    std::string Scenery;                                           // inner XML of each object group
    std::string Objects;
    std::string Foes;
    std::string Decorations;

    // A solid frame around the edge, so the playfield is the whole grid.
    LevelFile& Framed() {
        for (int c = 0; c < Width; ++c) Collision[{0, c}] = Collision[{Height - 1, c}] = 1;
        for (int r = 0; r < Height; ++r) Collision[{r, 0}] = Collision[{r, Width - 1}] = 1;
        return *this;
    }

    static std::string Layer(const std::string& name, int width, int height,
                             const std::map<std::pair<int, int>, uint32_t>& cells) {
        std::string s = "  <layer name=\"" + name + "\" width=\"" + std::to_string(width) + "\" height=\"" +
                        std::to_string(height) + "\">\n   <data>\n";
        for (int r = 0; r < height; ++r) {
            s += "    ";
            for (int c = 0; c < width; ++c) {
                auto it = cells.find({r, c});
                s += "<tile gid=\"" + std::to_string(it == cells.end() ? 0u : it->second) + "\"/>";
            }
            s += "\n";
        }
        return s + "   </data>\n  </layer>\n";
    }

    std::string Text() const {
        std::string s =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.10\" orientation=\"orthogonal\">\n";
        for (int k = 1; k <= 9; ++k)
            s += "  <tileset firstgid=\"" + std::to_string(3600 * (k - 1) + 1) + "\" name=\"tileset" +
                 std::to_string(k) + "\" tilewidth=\"16\" tileheight=\"16\" tilecount=\"3600\" columns=\"60\"/>\n";
        for (int k = 1; k <= 9; ++k) {
            auto it = Tiles.find(k);
            s += Layer("Tiles" + std::to_string(k), Width, Height,
                       it == Tiles.end() ? decltype(it->second){} : it->second);
        }
        s += Layer("Collision", Width, Height, Collision);
        s += "  <objectgroup name=\"Scenery\">" + Scenery + "</objectgroup>\n";
        s += "  <objectgroup name=\"Objects\">" + Objects + "</objectgroup>\n";
        s += "  <objectgroup name=\"Foes\">" + Foes + "</objectgroup>\n";
        s += "  <objectgroup name=\"Decorations\">" + Decorations + "</objectgroup>\n";
        return s + "</map>\n";
    }
};

// One object element; properties as (name, value) pairs.
inline std::string Object(const std::string& kind, int x, int y,
                          const std::vector<std::pair<std::string, std::string>>& properties = {}) {
    std::string s = "<object name=\"" + kind + "\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\"";
    if (properties.empty()) return s + "/>";
    s += "><properties>";
    for (const auto& [name, value] : properties) s += "<property name=\"" + name + "\" value=\"" + value + "\"/>";
    return s + "</properties></object>";
}

// Writes the file into a fresh folder and reads it as the level of that name.
inline std::shared_ptr<Level> LoadLevel(const LevelFile& file, const std::string& name = "room") {
    TempDir dir;
    std::string path = dir.Write("level.tmx", file.Text());
    return LevelReader::LoadFile(name, path);
}

// The object of the list that is a T, or null.
template <class T, class List>
std::shared_ptr<T> First(const List& list) {
    for (const auto& item : list)
        if (auto t = std::dynamic_pointer_cast<T>(item)) return t;
    return nullptr;
}

// Nine plain tilesets named tileset1 .. tileset9, as recorded draws show them.
inline void InstallTilesets() {
    for (int k = 0; k < 9; ++k)
        MainGame::TilesetTextures[static_cast<size_t>(k)] =
            std::make_shared<fw::Texture2D>("tileset" + std::to_string(k + 1), 960, 960);
    MainGame::BlankTexture = std::make_shared<fw::Texture2D>("blank", 16, 16);
}

}  // namespace game::test
