// Reads the decoration group of a level file: one decoration per object, made by the decoration
// catalogue, placed at four times its map-pixel position and set up by the values decorations
// declare (DecorSprite::FileProperties), and the decoration settings object, which chooses the
// effect pass mode.
#pragma once

namespace pugi {
class xml_node;
}

namespace game {

class Level;
class LevelFileContext;

class DecorReader {
public:
    static void Read(Level& level, const pugi::xml_node& group, LevelFileContext& context);
};

}  // namespace game
