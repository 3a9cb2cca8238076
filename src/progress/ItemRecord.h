// What one switchable, breakable or giving object of a level left behind: its level, a tag and
// where it stands. The progress record keeps lists of these per slot.
#pragma once

#include <string>
#include <vector>

#include "fw/Math.h"

namespace game {

class ItemRecord {
public:
    std::string LevelName;
    // Kind name or giver text for used objects; "True" or "False" for switch states.
    std::string Tag;
    fw::Vector2 Position{-500.0f, -500.0f};

    ItemRecord() = default;
    ItemRecord(std::string levelName, std::string tag, fw::Vector2 position);

    // A record stands for an object when both the level name and the exact position agree; the
    // tag is not compared.
    bool Matches(const std::string& levelName, fw::Vector2 position) const;
    // The last record of the list that stands for the object (later records overrule earlier
    // ones), or null.
    static const ItemRecord* LastMatch(const std::vector<ItemRecord>& records, const std::string& levelName,
                                       fw::Vector2 position);

    // The switch state a tag stands for: "true" in any letter case is on, anything else off.
    static bool ParseState(const std::string& tag);
    static std::string StateText(bool on);
};

}  // namespace game
