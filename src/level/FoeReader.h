// Reads the foe group of a level file: one foe per object, made by the foe catalogue and placed at
// its position in world units as it stands (this group alone is not in map pixels).
#pragma once

#include <string>

namespace pugi {
class xml_node;
}

namespace game {

class Enemy;
class Level;
class LevelFileContext;

class FoeReader {
public:
    static void Read(Level& level, const pugi::xml_node& group, LevelFileContext& context);
    // Applies one property (the context holds its value text); false for a name the group does not know.
    static bool ApplyProperty(Enemy& foe, const std::string& name, LevelFileContext& context);
};

}  // namespace game
