// What a key binding shows on screen: the name of its key, with the punctuation, keypad, arrow,
// modifier and a few other named keys given short texts of their own. Letters, digits and
// function keys keep their names. Shared by the title's options page and the pause menu.
#pragma once

#include <string>

namespace game {

class KeyDisplayNames {
public:
    // The display text of a key name (as fw::KeyName writes it); a name outside the table (it is
    // matched exactly, letter case included) comes back unchanged.
    static std::string Lookup(const std::string& keyName);
    static constexpr int EntryCount = 47;
};

}  // namespace game
