// The end credits roll.
#pragma once

#include "fw/GameTime.h"

namespace fw {
class SpriteBatch;
}

namespace game {

class CreditsSequence {
public:
    CreditsSequence() = default;

    // One frame of the roll (the roll itself comes with the menus).
    void Update(const fw::GameTime& gameTime);
    void Draw(fw::SpriteBatch& batch);

    // The roll is running.
    bool active = false;
    int openingStep = 0;  // start-up step 0..9
};

}  // namespace game
