// Display names and descriptions of the items, by item id.
#pragma once

#include <string>

namespace game {

class InfoLookup {
public:
    InfoLookup() = delete;

    // Sets both outputs empty, then the item's name and description for a known id. True for a
    // known id.
    static bool Get(int itemId, std::string& name, std::string& description);
};

}  // namespace game
