// A dialogue overlay; an empty line list means it is closed.
#pragma once

#include <string>
#include <vector>

namespace game {

class DialogueBoxAlt {
public:
    DialogueBoxAlt() = default;

    std::vector<std::string> Lines;
};

}  // namespace game
