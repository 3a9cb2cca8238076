/*
 * Identifies a level object by level name and position, finds the newest record of it in a list,
 * and converts switch states to and from their tag text.
 */
#include "progress/ItemRecord.h"

#include <utility>

namespace game {

ItemRecord::ItemRecord(std::string levelName, std::string tag, fw::Vector2 position)
    : LevelName(std::move(levelName)), Tag(std::move(tag)), Position(position) {}

bool ItemRecord::Matches(const std::string& levelName, fw::Vector2 position) const {
    return LevelName == levelName && Position.X == position.X && Position.Y == position.Y;
}

const ItemRecord* ItemRecord::LastMatch(const std::vector<ItemRecord>& records, const std::string& levelName,
                                        fw::Vector2 position) {
    const ItemRecord* last = nullptr;
    // No early exit: with matches at indexes 1 and 4, the one at 4 must win.
    for (const ItemRecord& r : records)
        if (r.Matches(levelName, position)) last = &r;
    // Points into the caller's list, so changing that list can invalidate it.
    return last;
}

bool ItemRecord::ParseState(const std::string& tag) {
    // Tolerates surrounding blanks the way a boolean parse of the saved text does.
    size_t first = tag.find_first_not_of(" \t\r\n");
    size_t last = tag.find_last_not_of(" \t\r\n");
    // A blank tag leaves both positions at npos; without this return substr would throw.
    if (first == std::string::npos) return false;
    std::string word = tag.substr(first, last - first + 1);
    if (word.size() != 4) return false;
    const char* expected = "true";
    for (size_t i = 0; i < 4; ++i) {
        char c = word[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != expected[i]) return false;
    }
    return true;
}

std::string ItemRecord::StateText(bool on) { return on ? "True" : "False"; }

}  // namespace game
