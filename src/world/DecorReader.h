// Reads the decoration group of a level file: one decoration per object, made by the decoration
// catalogue and placed at four times its map-pixel position, and the decoration settings object,
// which chooses the effect pass mode.
#pragma once

#include <string>

namespace pugi {
class xml_node;
}

namespace game {

class DecorSprite;
class Level;
class LevelFileContext;

class DecorReader {
public:
    static void Read(Level& level, const pugi::xml_node& group, LevelFileContext& context);
    // Applies one property (the context holds its value text); false for a name the group does not know.
    static bool ApplyProperty(DecorSprite& decor, const std::string& name, LevelFileContext& context);
};

}  // namespace game
