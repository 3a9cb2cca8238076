// Turns a foe's kind name into a new foe of its kind, built at (0, 0); the caller places it. A name
// it does not know gives a plain Enemy: alive, with zero health and no texture, doing nothing.
// Also holds the foe editor's kind list and preview.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "enemies/Enemy.h"
#include "enemies/FoeProperties.h"

namespace game {

class Level;

class EnemyCatalog {
public:
    static constexpr size_t NameCount = 44;

    static const std::array<const char*, NameCount>& Names();
    // Every kind the catalogue builds, the editor's and the others, in catalogue order.
    static std::vector<std::string> Kinds();
    // The foe editor's preview of the kind to place: a hovering gunner until the editor picks a kind.
    static std::shared_ptr<Enemy>& Preview();
    // The values the kind's file keeps and the editor tunes (none for a name it does not know).
    static const FoeProperties& Properties(const std::string& kindName);
    // Those with the values every foe has (foefile::Common), which the kind may refine.
    static FamilyValues<Enemy> Values(const std::string& kindName);
    // A fresh foe; never null.
    static std::shared_ptr<Enemy> Create(const std::string& kindName);
    // The same, built at `at` by the kind's own constructor (the points it keeps about its place
    // start there too).
    static std::shared_ptr<Enemy> CreateAt(const std::string& kindName, fw::Vector2 at);
    // The foe a click of the foe editor places at `at` from the preview: the kind's own placement,
    // or one made there; null for nothing to place (a kind the catalogue does not make, a crawler
    // with nothing to cling to).
    static std::shared_ptr<Enemy> PlaceFromPreview(const Enemy& preview, fw::Point at, const Level& level);
};

}  // namespace game
