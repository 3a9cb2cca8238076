// One queued line of a dialogue box: who speaks, what, where the box hangs and what the line does
// when it closes.
#pragma once

#include <string>

#include "fw/Math.h"

namespace game {

struct DialogueLine {
    static constexpr int NoAction = -1;

    std::string Speaker;   // the speaker's label; the text begins with it
    std::string Text;      // may hold line breaks and '*' pause marks, which the reveal removes
    fw::Vector2 Anchor;    // world point the box hangs from (the speaker)
    fw::Vector2 Listener;  // world point of the one addressed; decides the pointer's side
    bool Flag = false;     // carried with the line; nothing depends on it
    int Action = NoAction;
};

}  // namespace game
