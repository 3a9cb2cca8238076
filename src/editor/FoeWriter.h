// Writes foes in the form the level reader reads them back: the kind name, the place the file keeps
// (the home of the foes that move about it, the current place of those whose home is their patrol
// or their width), and the seven common properties (each where a kind refines it) followed by those
// of the foe's class, whole numbers where the reader reads whole numbers. The foe editor's save
// writes these; its copy and paste carry a foe through them, so that a pasted foe is what a save and
// a reload would make of it.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fw/Math.h"

namespace game {

class Enemy;

class FoeWriter {
public:
    using Property = std::pair<std::string, std::string>;

    // The kind name the file keeps, or empty for a foe the file does not keep: no kind name, a kind
    // the catalogue does not make, or a foe that clears its Persist flag (a boss's minion).
    static std::string FileKind(const Enemy& foe);
    // Where the file keeps the foe, in world units.
    static fw::Vector2 FilePosition(const Enemy& foe);
    // Every property: size, depth, velocity and range, then the class's own.
    static std::vector<Property> Properties(const Enemy& foe);

    // A new foe of the same kind at `at` with every value the file keeps, plus the tuned values it
    // does not keep; its points that belong to the place (patrol and glide ends) travel with it.
    // Null for a foe the file does not keep.
    static std::shared_ptr<Enemy> CopyAt(const Enemy& foe, fw::Vector2 at);
};

}  // namespace game
