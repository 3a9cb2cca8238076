// A dialogue overlay; an empty line list means it is closed.
#pragma once

#include <string>
#include <vector>

namespace game {

class SpeechBubble {
public:
    SpeechBubble() = default;

    std::vector<std::string> Lines;
};

}  // namespace game
