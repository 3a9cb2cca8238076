// Writes level objects back in the form the level reader reads them: the kind name the catalogue
// knows, the position the file keeps, and the properties of the object with the names and value
// forms the reader takes (whole numbers where it reads whole numbers; the value texts are those of
// level/LevelValues.h). Used by the level-object editor's save; an object read back from what this
// writes equals the one written.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "fw/Math.h"

namespace game {

class LevelObject;

class LevelObjectWriter {
public:
    using Property = std::pair<std::string, std::string>;

    // The name under which the file keeps the object's kind (the catalogue's name), or empty for an
    // object the level file cannot bring back (no kind name, or a kind the catalogue does not make).
    static std::string FileKind(const LevelObject& object);
    // Every property of the object: its box size, depth and per-kind vector, then its class's.
    static std::vector<Property> Properties(const LevelObject& object);
};

}  // namespace game
