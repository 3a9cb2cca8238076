// A beam-casting foe.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "enemies/Enemy.h"

namespace game {

class Foe150 : public Enemy {
public:
    explicit Foe150(fw::Vector2 position);

    void UpdateOffView(const fw::GameTime& gameTime) override;

    int BeamCount = 4;       // beams per volley
    float AngleStep = 0.3f;  // added to its volley timer each update
};

}  // namespace game
