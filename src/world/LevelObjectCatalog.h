// Turns a level object's kind name into a new object of its kind, built at (0, 0) with the kind's
// catalogue arguments; the caller places it. A name it does not know (KindPlainObject among them)
// gives a plain, inert LevelObject. Also holds the level-object editor's kind list and preview.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class Level;

class LevelObjectCatalog {
public:
    static constexpr size_t NameCount = 71;

    // The editor's kind list, in its cycling order.
    static const std::array<const char*, NameCount>& Names();
    // Every kind the catalogue builds, the editor's and the others, in catalogue order.
    static std::vector<std::string> Kinds();
    // The level-object editor's preview of the kind to place: a small money giver until the editor
    // first replaces it. Never null.
    static std::shared_ptr<LevelObject>& Preview();
    // A fresh object; never null.
    static std::shared_ptr<LevelObject> Create(const std::string& kindName);
    // The same built at `at` by the kind's constructor, so the points it sets from its position
    // (homes, walk points, stops) start there. A plain object stays at the world origin.
    static std::shared_ptr<LevelObject> CreateAt(const std::string& kindName, fw::Vector2 at);
    // The object a click of the level-object editor places at `at` from the preview (the keys held at
    // the click): the kind's own placement, or one made there. A kind may append what it brings
    // ahead of it to the level; AfterPlacing appends what comes after it once it has its depth.
    static std::shared_ptr<LevelObject> PlaceFromPreview(LevelObject& preview, fw::Vector2 at, Level& level,
                                                         const EditArrows& keys);
    static void AfterPlacing(const LevelObject& placed, Level& level);
    // The values the file keeps for the kind, as the kind declares them (none for a kind that does not).
    static const ObjectPropertyList& Properties(const std::string& kindName);
    // Those with the values every object has (objectfile::Common), which the kind may refine.
    static FamilyValues<LevelObject> Values(const std::string& kindName);
    // The catalogue builds a kind of that name (the plain object's name is not a kind).
    static bool Knows(const std::string& kindName);
};

}  // namespace game
