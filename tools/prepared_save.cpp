// Writes one prepared save file (content/saves/) through the game's own slot writer, sealed with the
// default save passphrase the game reads prepared files with. tools/write_prepared_saves.py holds the
// story points and runs this once per file.
//
//   prepared_save OUT.sav key=value...
//
// Keys: level, x, y (where the continue starts), story, lives, health, energy, throwables, money,
// items (acquired item ids), warps (unlocked warp destinations), visited (level names), hours,
// minutes. Lists are comma-separated. Anything else is refused.
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "level/Level.h"
#include "names/SongNames.h"
#include "progress/ProgressRecord.h"
#include "progress/SlotData.h"
#include "shell/SavePassphrase.h"
#include "shell/SlotFile.h"

namespace {

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    std::string part;
    while (std::getline(in, part, ','))
        if (!part.empty()) parts.push_back(part);
    return parts;
}

// The slot a new game would have at that point: a new game's values, then what the keys say.
game::SlotData FromKeys(const std::map<std::string, std::string>& keys) {
    game::SlotData d;
    d.Lives = 15;
    d.MaxHealth = 10;
    d.MaxEnergy = 4;
    d.MaxThrowables = 3;
    d.CheckpointMarker = game::ProgressCheckpointMark;
    d.CheckpointSong = game::song::SongOpening;
    d.AcquiredItems = {0};
    const std::map<std::string, std::function<void(const std::string&)>> setters = {
        {"level", [&](const std::string& v) { d.CheckpointLevel = v; }},
        {"x", [&](const std::string& v) { d.CheckpointX = std::stoi(v); }},
        {"y", [&](const std::string& v) { d.CheckpointY = std::stoi(v); }},
        {"story", [&](const std::string& v) { d.StoryProgress = std::stoi(v); }},
        {"lives", [&](const std::string& v) { d.Lives = std::stoi(v); }},
        {"health", [&](const std::string& v) { d.MaxHealth = std::stoi(v); }},
        {"energy", [&](const std::string& v) { d.MaxEnergy = std::stoi(v); }},
        {"throwables", [&](const std::string& v) { d.MaxThrowables = std::stoi(v); }},
        {"money", [&](const std::string& v) { d.Money = std::stoi(v); }},
        {"hours", [&](const std::string& v) { d.PlayHours = std::stoi(v); }},
        {"minutes", [&](const std::string& v) { d.PlayMinutes = std::stoi(v); }},
        {"items",
         [&](const std::string& v) {
             d.AcquiredItems.clear();
             for (const std::string& id : Split(v)) d.AcquiredItems.push_back(std::stoi(id));
         }},
        {"warps",
         [&](const std::string& v) {
             for (const std::string& i : Split(v)) d.WarpUnlocked.at(static_cast<size_t>(std::stoi(i))) = true;
         }},
        {"visited", [&](const std::string& v) { d.VisitedLevels = Split(v); }},
    };
    for (const auto& [key, value] : keys) {
        const auto setter = setters.find(key);
        if (setter == setters.end()) throw std::invalid_argument("unknown key " + key);
        setter->second(value);
    }
    d.Summary = {"prepared",
                 game::SlotFile::PlayTimeSummary(d.PlayHours, d.PlayMinutes, 0),
                 game::SlotFile::CompletionSummary(d.StoryProgress),
                 std::to_string(d.Lives),
                 std::to_string(d.MaxHealth),
                 std::to_string(d.MaxEnergy),
                 std::to_string(d.MaxThrowables)};
    return d;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: prepared_save OUT.sav key=value...\n");
        return 2;
    }
    std::map<std::string, std::string> keys;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const size_t eq = arg.find('=');
        if (eq == std::string::npos) {
            std::fprintf(stderr, "not key=value: %s\n", arg.c_str());
            return 2;
        }
        keys[arg.substr(0, eq)] = arg.substr(eq + 1);
    }
    try {
        const game::SlotData data = FromKeys(keys);
        if (!game::Level::IsSafeLevelName(data.CheckpointLevel)) throw std::invalid_argument("no level");
        const std::vector<uint8_t> bytes = game::SlotFile::Write(data, game::SavePassphrase::Default());
        std::ofstream out(argv[1], std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error(std::string("cannot write ") + argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "prepared_save: %s\n", e.what());
        return 1;
    }
    return 0;
}
