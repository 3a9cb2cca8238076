// A health, money, energy or throwable pickup that drops from foes and givers and waits to be
// collected. Its owner is MainGame::Pickups.
#pragma once

#include "fw/GameTime.h"
#include "fw/Math.h"

namespace fw {
class SpriteBatch;
}

namespace game {

class Pickup {
public:
    // Size classes 0, 1 and 2 give a 72, 48 and 32 pixel box. Kinds come in pairs: 0 and 1
    // throwables, 2 and 3 health, 4 and 5 money, 6 and 7 energy.
    Pickup(fw::Vector2 position, fw::Vector2 velocity, int sizeClass, int kind);
    virtual ~Pickup();

    // One frame (falling, settling, collection come with the pickups themselves).
    virtual void Update(const fw::GameTime& gameTime);
    virtual void Draw(fw::SpriteBatch& batch);

    fw::Vector2 Position;
    fw::Vector2 Velocity;
    int SizeClass = 0;
    int Kind = 0;
    // Box side in pixels for the size class.
    int BoxSize = 72;
    bool Alive = true;
};

}  // namespace game
