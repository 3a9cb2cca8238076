// Reads a level map file into a level: the nine tile layers, the collision grid, the four object
// groups by their readers (scenery, objects, foes, decorations), then what the special tiles make.
// A load never throws: a file that cannot be read, is not well-formed XML or lacks a part the level
// needs gives one log line and no level; a single bad value gives a log line and is skipped.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "fw/Math.h"

namespace game {

class Level;

class LevelReader {
public:
    // The level of that name from the content's level folder; null after one log line when the
    // name is not a plain file name, or the file cannot be read or lacks a part.
    static std::shared_ptr<Level> Load(const std::string& levelName);
    // The same from a given file (the level keeps levelName, with the file suffix).
    static std::shared_ptr<Level> LoadFile(const std::string& levelName, const std::string& path);
    // The map of the level of that name as a load reads it, its tile layers, collision grid and
    // playfield, without building anything of it (no kind, no scenery): what a look at a level needs
    // before play goes there. Null after one log line when a load would fail on those parts.
    static std::shared_ptr<Level> ReadMap(const std::string& levelName);
    // The playfield (world units) of that map; nothing when ReadMap gives none.
    static std::optional<fw::Rectangle> ReadPlayfield(const std::string& levelName);
};

}  // namespace game
