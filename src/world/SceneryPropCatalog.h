// Turns a scenery prop's kind name into a new prop configured for its kind (frame size, count,
// rate, frame list, depth, animation flags) with the kind's texture, loaded once and shared by all
// props of the kind. An unknown name gives the invisible default prop. Also holds the scenery
// editor's kind list (SceneryPropTable.h) and preview prop.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "level/SceneryProp.h"
#include "world/SceneryPropTable.h"

namespace game {

class SceneryPropCatalog {
public:
    static const std::array<const char*, SceneryRowCount>& Names();
    // Every kind the catalogue configures, once each: the table's in its order, then those beyond it.
    static std::vector<std::string> Kinds();
    static const std::shared_ptr<SceneryProp>& Preview();
    // The catalogue configures a prop of that name (any other gives the invisible default prop).
    static bool Knows(const std::string& kindName);
    // A fresh prop at (0, 0); never null.
    static std::shared_ptr<SceneryProp> Create(const std::string& kindName);
    // Frame width and height read from a size-from-name kind: each '-' part that is not a skip word
    // is "<width>x<height>"; a later size part overrides an earlier one.
    static void SizeFromName(const std::string& kindName, int& width, int& height);
};

}  // namespace game
