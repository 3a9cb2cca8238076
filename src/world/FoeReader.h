// Reads the foe group of a level file: one foe per object, made by the foe catalogue and placed at
// its position in world units as it stands (this group alone is not in map pixels).
#pragma once

#include <string>
#include <vector>

#include "enemies/FoeProperties.h"

namespace pugi {
class xml_node;
}

namespace game {

class Enemy;
class Level;
class LevelFileContext;

class FoeReader {
public:
    // Bounds the reader holds values to (see enemies/FoeProperties.h).
    static constexpr int MaxReleases = foefile::MaxReleases;
    static constexpr int MinReleaseInterval = foefile::MinReleaseInterval;  // ms
    static constexpr int MaxReleaseInterval = foefile::MaxReleaseInterval;
    static constexpr int MaxShuttleStep = foefile::MaxShuttleStep;
    static constexpr int MaxWanderPeriod = foefile::MaxWanderPeriod;  // updates

    static void Read(Level& level, const pugi::xml_node& group, LevelFileContext& context);
    // The names of the properties the group's objects read (for tools and hostile-file tests): those
    // of every foe and every kind's own.
    static std::vector<std::string> PropertyNames();
    // Applies one property (the context holds its value text): the foe's kind's own names first, then
    // those of every foe; a name of another kind gets a log line. False for a name no foe knows.
    static bool ApplyProperty(Enemy& foe, const std::string& name, LevelFileContext& context);
};

}  // namespace game
