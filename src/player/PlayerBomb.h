// The bomb the player throws or drops: it bounces, rests and, after its fuse, explodes into a drop
// effect whose shots hurt foes.
#pragma once

#include "player/ThrownObject.h"

namespace game {

class PlayerBomb : public ThrownObject {
public:
    PlayerBomb();

    void Detonate() override;
};

}  // namespace game
