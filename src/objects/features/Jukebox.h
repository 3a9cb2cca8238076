// An invisible action spot that opens the song menu of the songs the player has unlocked.
// Its behaviour and drawing are its own; the level setup creates it and sets the fields below.
#pragma once

#include <vector>

#include "objects/LevelObject.h"

namespace game {

class Jukebox : public LevelObject {
public:
    explicit Jukebox(fw::Vector2 position);

    std::vector<int> Available;  // indices of the unlocked songs, rebuilt when the menu opens
    bool MenuOpen = false;
    int Selected = 0;        // index into Available of the highlighted song
    float MenuAlpha = 0.0f;  // menu fade and zoom, 0..1
};

}  // namespace game
