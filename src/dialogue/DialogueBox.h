// A dialogue overlay; an empty line list means it is closed.
#pragma once

#include <string>
#include <vector>

namespace game {

class DialogueBox {
public:
    DialogueBox() = default;

    std::vector<std::string> Lines;
};

}  // namespace game
