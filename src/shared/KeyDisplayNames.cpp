/*
 * Turns a key's name into its on-screen text through a fixed table of pairs. Lookup asks Index for
 * a hash map, which is filled from the table on the first call and shared by later ones; a name
 * the map lacks serves as its own text.
 */
#include "shared/KeyDisplayNames.h"

#include <string_view>
#include <unordered_map>

namespace game {

namespace {
namespace key_display_names {

// Both views point into string literals, which last the whole run, so the map can hold them
// without owning any characters.
struct Entry {
    std::string_view name;
    std::string_view text;
};

// In table order; Add keeps its own name, and the keypad's minus, slash and point show as the
// main keyboard's.
constexpr Entry Rows[KeyDisplayNames::EntryCount] = {
    {"OemOpenBrackets", "["},
    {"OemCloseBrackets", "]"},
    {"OemComma", ","},
    {"OemPeriod", "."},
    {"OemMinus", "-"},
    {"OemPlus", "="},
    {"OemQuestion", "/"},
    {"OemSemicolon", ";"},
    {"OemQuotes", "'"},
    {"OemPipe", "\\"},
    {"OemTilde", "`"},
    {"NumPad0", "Num0"},
    {"NumPad1", "Num1"},
    {"NumPad2", "Num2"},
    {"NumPad3", "Num3"},
    {"NumPad4", "Num4"},
    {"NumPad5", "Num5"},
    {"NumPad6", "Num6"},
    {"NumPad7", "Num7"},
    {"NumPad8", "Num8"},
    {"NumPad9", "Num9"},
    {"Add", "Add"},
    {"Subtract", "-"},
    {"Multiply", "*"},
    {"Divide", "/"},
    {"Decimal", "."},
    {"Space", "SPACE"},
    {"Tab", "TAB"},
    {"Back", "Backsp"},
    {"PageDown", "PgDown"},
    {"Escape", "ESCAPE"},
    {"End", "END"},
    {"Delete", "Del"},
    {"Home", "HOME"},
    {"Insert", "INSERT"},
    {"Up", "UP"},
    {"Down", "DOWN"},
    {"Left", "LEFT"},
    {"Right", "RIGHT"},
    {"LeftAlt", "L-Alt"},
    {"LeftControl", "L-Ctrl"},
    {"LeftShift", "L-Shift"},
    {"LeftWindows", "L-Win"},
    {"RightAlt", "R-Alt"},
    {"RightControl", "R-Ctrl"},
    {"RightShift", "R-Shift"},
    {"RightWindows", "R-Win"},
};

const std::unordered_map<std::string_view, std::string_view>& Index() {
    // A local static is initialised once, even if several threads make the first call together,
    // and is only read afterwards.
    static const std::unordered_map<std::string_view, std::string_view> Table = [] {
        std::unordered_map<std::string_view, std::string_view> m(KeyDisplayNames::EntryCount);
        // emplace keeps the first of two equal names, so a repeated row would be dropped silently.
        for (const Entry& e : Rows) m.emplace(e.name, e.text);
        return m;
    }();
    return Table;
}

}  // namespace key_display_names
}  // namespace

std::string KeyDisplayNames::Lookup(const std::string& keyName) {
    const auto found = key_display_names::Index().find(keyName);
    // "PageDown" gives "PgDown", while "F5" has no row and returns as "F5".
    return found == key_display_names::Index().end() ? keyName : std::string(found->second);
}

}  // namespace game
