// Turns a level object's kind name into a new object of its kind, built at (0, 0) with the kind's
// catalogue arguments; the caller places it. A name it does not know (KindPlainObject among them)
// gives a plain, inert LevelObject. Also holds the level-object editor's kind list and preview.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "objects/LevelObject.h"

namespace game {

class LevelObjectCatalog {
public:
    static constexpr size_t NameCount = 71;

    // The editor's kind list, in its cycling order.
    static const std::array<const char*, NameCount>& Names();
    // An item giver shown by the editor.
    static const std::shared_ptr<LevelObject>& Preview();
    // A fresh object; never null.
    static std::shared_ptr<LevelObject> Create(const std::string& kindName);
};

}  // namespace game
