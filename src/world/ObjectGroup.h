// The object syntax shared by the four object groups of a level file: each object element carries
// its kind name and position as attributes and optionally a properties element of name/value pairs.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "fw/Math.h"

namespace pugi {
class xml_node;
}

namespace game {

class LevelFileContext;

class ObjectGroup {
public:
    // One object as read: its element, kind name and position attributes as they stand.
    struct Entry {
        const pugi::xml_node* Element;
        std::string Kind;
        fw::Vector2 Position;  // the x and y attributes, not yet scaled
        unsigned Id = 0;       // the id attribute; 0 when it has none that a save could keep
    };

    // The four groups of a level file by the names they carry, in the order the loader reads them
    // (the editor's groups are numbered so too).
    static constexpr std::array<const char*, 4> GroupNames{"Scenery", "Objects", "Foes", "Decorations"};

    // Object ids a level file may keep: whole numbers from 1 up to this (tile-map editors' range).
    static constexpr unsigned LargestObjectId = 2147483647u;
    // The id attribute of an object element; 0 when it is missing, not a whole number or too large.
    static unsigned ObjectId(const pugi::xml_node& element);

    // Calls visit for every object element of the group, in document order. An object without a
    // name or with an x or y that is not a number is logged and skipped; a fractional position
    // is cut to whole units with a log line.
    static void ForEachObject(const pugi::xml_node& group, const std::string& groupName, LevelFileContext& context,
                              const std::function<void(const Entry&)>& visit);
    // Calls apply for every property of an object, in document order, with the context pointing at
    // it; a property without a name is logged and skipped. The value is the value attribute, or
    // the element's text when it has none (as tile-map editors write long texts).
    static void ForEachProperty(const pugi::xml_node& object, LevelFileContext& context,
                                const std::function<void(const std::string& name)>& apply);
    // The same with the properties read first and then applied in the readers' order, not the
    // file's (an editor may save them sorted by name): those named in appliedLast come after all
    // the others, in the order of that list, as they act on values the others set.
    static void ForEachProperty(const pugi::xml_node& object, LevelFileContext& context,
                                const std::vector<std::string>& appliedLast,
                                const std::function<void(const std::string& name)>& apply);
};

}  // namespace game
