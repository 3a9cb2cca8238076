// Turns a decoration's kind name into a new decoration configured for its kind (frame size, rate,
// frame count, frame list) with its texture, loaded once per kind and shared. An unknown name gives
// a default decoration of no size. Also holds the decoration editor's kind list and preview.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "level/DecorSprite.h"
#include "world/DecorTable.h"

namespace game {

class DecorCatalog {
public:
    static const std::array<const char*, DecorEditorNames.size()>& Names() { return DecorEditorNames; }
    // Every kind the catalogue configures, in its table's order.
    static std::vector<std::string> Kinds();
    static const std::shared_ptr<DecorSprite>& Preview();
    // A fresh decoration at (0, 0); never null.
    static std::shared_ptr<DecorSprite> Create(const std::string& kindName);
    // The catalogue has a row for that name (any other gives the default decoration).
    static bool Knows(const std::string& kindName);
};

}  // namespace game
