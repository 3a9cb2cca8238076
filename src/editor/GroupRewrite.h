// The save every editor mode shares: one object group of the current level's file is emptied and
// written afresh, the rest of the document kept. The file is the one the level loader reads for the
// level's name (a plain name of the content's level folder, checked as the loader checks it). The
// new text goes to a temporary file beside the original, which is renamed over it, so a failure at
// any step leaves the original file as it was; every failure is one log line, never an exception.
#pragma once

#include <cstddef>
#include <functional>

#include <pugixml.hpp>

namespace game {

class Level;

namespace editor {

// The object groups of a level file in the order the loader reads them.
enum class LevelGroup : size_t { Scenery = 0, Objects = 1, Foes = 2, Decorations = 3 };

// Writes `fill`'s objects into the level's group (the group is handed over empty; `fill` appends
// object elements with AppendObject). False, after a log line, when nothing was written. Nothing
// is written while either Shift key is held.
bool RewriteGroup(const Level& level, LevelGroup group, const std::function<void(pugi::xml_node group)>& fill);

// Appends an object element with the kind name, the position and size attributes (map pixels as
// the file keeps them) and a properties element; returns the properties element.
pugi::xml_node AppendObject(pugi::xml_node group, const std::string& kind, float x, float y, float width, float height);
// Appends one property element.
void AppendProperty(pugi::xml_node properties, const std::string& name, const std::string& value);

}  // namespace editor
}  // namespace game
