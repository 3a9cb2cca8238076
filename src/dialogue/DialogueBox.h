// A dialogue overlay; an empty line list means it is closed. Until the typewriter and the actions
// arrive, a line shows whole and the confirm input moves on to the next.
#pragma once

#include <string>
#include <vector>

#include "fw/GameTime.h"

namespace fw {
class SpriteBatch;
}

namespace game {

class DialogueBox {
public:
    DialogueBox() = default;

    // One frame: the confirm input closes the line shown.
    void Update(const fw::GameTime& gameTime);
    // Draws into the overlay batch while a line shows.
    void Draw(fw::SpriteBatch& batch);

    std::vector<std::string> Lines;
};

}  // namespace game
