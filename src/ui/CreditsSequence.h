// The end credits roll.
#pragma once

namespace game {

class CreditsSequence {
public:
    CreditsSequence() = default;

    // The roll is running.
    bool active = false;
};

}  // namespace game
