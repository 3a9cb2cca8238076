// Titles and texts of the numbered messages the player can collect.
#pragma once

#include <string>

namespace game {

class TextTable {
public:
    TextTable() = delete;

    static constexpr int MessageCount = 106;  // numbers 0..105, some without a message

    // Sets both outputs empty, then to the message's title and text for a known number. The name
    // pieces follow MainGame's CharacterVariant. True for a known number.
    static bool Build(int number, std::string& title, std::string& text);
    static bool Build(int number, bool characterVariant, std::string& title, std::string& text);
};

}  // namespace game
