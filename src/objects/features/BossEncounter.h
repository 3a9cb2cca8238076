// Stages the shaft fight: scrolls the backdrop and walls, brings in the boss and, later, sends the
// player on. Its box is empty, so it is never touched.
// Its behaviour and drawing are its own; the level setup creates it and sets the fields below.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class BossEncounter : public LevelObject {
public:
    explicit BossEncounter(fw::Vector2 position);

    int FoeTimer = 0;        // 0 off, 1 or more counts frames of the foe stream, -1 stopped for good
    float WallSpeed = 8.0f;  // units per frame the walls rise
    float BackdropSpeed = 12.0f;
    int ExitTimer = 0;  // milliseconds toward the level change, 0 off
};

}  // namespace game
