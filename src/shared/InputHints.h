// What the hints on screen call the player's controls. On a desktop they name the key the player
// has bound (as the controls page names it), or the controller's button once a controller is what
// he plays with; the touch wording comes only once the screen has been touched.
#pragma once

#include <string>

#include "fw/Keys.h"

namespace game::hints {

enum class Wording { Keys, Controller, Touch };

// The wording for this frame's hints, from the input used last.
Wording Current();
// The name a key shows on screen: "SPACE", "LEFT", "Z", "-".
std::string KeyText(fw::Keys key);
// The four bound direction keys: "Arrows" while they are the arrow keys, else their names.
std::string DirectionKeysText();

}  // namespace game::hints
