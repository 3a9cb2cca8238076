// Reads the scenery group of a level file: one prop per object, made by the scenery catalogue,
// placed at four times its map-pixel position and set up by its properties.
#pragma once

#include <string>

namespace pugi {
class xml_node;
}

namespace game {

class Level;
class LevelFileContext;
class SceneryProp;

class SceneryReader {
public:
    static void Read(Level& level, const pugi::xml_node& group, LevelFileContext& context);
    // Applies one property (the context holds its value text) to a prop; false for a name the
    // scenery group does not know.
    static bool ApplyProperty(SceneryProp& prop, const std::string& name, LevelFileContext& context);
};

}  // namespace game
