// Reads the scenery group of a level file: one prop per object, made by the scenery catalogue,
// placed at four times its map-pixel position and set up by the values props declare
// (SceneryProp::FileProperties).
#pragma once

namespace pugi {
class xml_node;
}

namespace game {

class Level;
class LevelFileContext;

class SceneryReader {
public:
    static void Read(Level& level, const pugi::xml_node& group, LevelFileContext& context);
};

}  // namespace game
