// Reads the level-object group of a level file: one object per element, made by the level-object
// catalogue, placed at four times its map-pixel position, set up by its properties and the fix-ups
// of its kind, then matched against the slot's progress, which may change it or leave it out. The
// level settings object sets the layers' parallax factors and the two settings texts instead.
#pragma once

#include <string>
#include <vector>

namespace pugi {
class xml_node;
}

namespace game {

class Level;
class LevelFileContext;
class LevelObject;

class LevelObjectReader {
public:
    // Most objects one dropper places in its column.
    static constexpr int MaxDroppedObjects = 256;

    static void Read(Level& level, const pugi::xml_node& group, LevelFileContext& context);
    // The names of the properties the group's objects read (for tools and hostile-file tests).
    static std::vector<std::string> PropertyNames();
    // Applies one property (the context holds its value text); false for a name the group does not know.
    static bool ApplyProperty(LevelObject& object, const std::string& name, LevelFileContext& context);
    // Applies one property of the settings object; false for a name it does not know.
    static bool ApplySetting(Level& level, const std::string& name, LevelFileContext& context);
};

}  // namespace game
