// Reads the foe group of a level file: one foe per object, made by the foe catalogue and placed at
// its position in world units as it stands (this group alone is not in map pixels).
#pragma once

#include <string>
#include <vector>

namespace pugi {
class xml_node;
}

namespace game {

class Enemy;
class Level;
class LevelFileContext;

class FoeReader {
public:
    // Bounds the reader holds values to (a value outside them leaves the kind's own); the foe editor
    // keeps its keys within them, so what it saves loads back. Release counts and intervals outside
    // them would flood the level with foes; a shuttle's step beyond them would cross rooms in a frame.
    static constexpr int MaxReleases = 32;
    static constexpr int MinReleaseInterval = 100;  // ms
    static constexpr int MaxReleaseInterval = 3600000;
    static constexpr int MaxShuttleStep = 256;
    static constexpr int MaxWanderPeriod = 1000000;  // updates

    static void Read(Level& level, const pugi::xml_node& group, LevelFileContext& context);
    // The names of the properties the group's objects read (for tools and hostile-file tests).
    static std::vector<std::string> PropertyNames();
    // Applies one property (the context holds its value text); false for a name the group does not know.
    static bool ApplyProperty(Enemy& foe, const std::string& name, LevelFileContext& context);
};

}  // namespace game
