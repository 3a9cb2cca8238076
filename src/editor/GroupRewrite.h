// The save every editor mode shares: one object group of the current level's file is emptied and
// written afresh, the rest of the document kept. The file is the one the level loader reads for the
// level's name (a plain name of the content's level folder, checked as the loader checks it). The
// new text goes to a temporary file beside the original, which is renamed over it, so a failure at
// any step leaves the original file as it was; every failure is one log line, never an exception.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>

#include <pugixml.hpp>

#include "fw/Math.h"

namespace game {

class Level;

namespace editor {

// The object groups of a level file in the order the loader reads them.
enum class LevelGroup : size_t { Scenery = 0, Objects = 1, Foes = 2, Decorations = 3 };

// The group a save fills, emptied, and the ids its objects are to keep. A thing keeps the id it was
// read with, so saving an unchanged level writes the same file; a thing the file has not held yet
// (id 0), or whose id another object of the map took first, gets the map's next free id and learns
// it. A settings object keeps the id the group's settings object of its name had.
struct GroupFill {
    pugi::xml_node Group;
    std::map<pugi::xml_node, unsigned*> Ids;  // each object element and its thing's file id
};

// Writes `fill`'s objects into the level's group (`fill` appends object elements with AppendObject).
// False, after a log line, when nothing was written. Nothing is written while either Shift key is held.
bool RewriteGroup(const Level& level, LevelGroup group, const std::function<void(GroupFill& group)>& fill);

// The text that the settings objects carry in their four coordinate attributes, which the loader
// does not read (a number, so tile-map editors and the level check still take the object).
inline constexpr const char* SettingsPlaceholder = "0";

// The "x" or "y" text of a world coordinate: whole map pixels, cut toward zero, since the reader
// takes whole numbers there (1030 world units give 257).
std::string MapPixelText(float world);

// Appends an object element with its id and five attributes in the file's order (kind name, x and y
// of the world position in map pixels, then the given width and height texts) and an empty
// properties element; returns the properties element. `fileId` is the thing's id in the file, which
// the save keeps or sets.
pugi::xml_node AppendObject(GroupFill& fill, const std::string& kind, fw::Vector2 world, const std::string& width,
                            const std::string& height, unsigned& fileId);
// The same for the foe group, which keeps positions in world units: whole units, cut toward zero.
pugi::xml_node AppendWorldObject(GroupFill& fill, const std::string& kind, fw::Vector2 world, const std::string& width,
                                 const std::string& height, unsigned& fileId);
// Appends a settings object of the given name (placeholder coordinates); returns its properties.
pugi::xml_node AppendSettings(GroupFill& fill, const std::string& name);
// Appends one property element: its name, then its value.
void AppendProperty(pugi::xml_node properties, const std::string& name, const std::string& value);

}  // namespace editor
}  // namespace game
