// Base of the bouncing bombs: the player's bomb, the launcher's grenade and the foes' bombs. Held in
// MainGame::ThrownObjects; the gameplay frame updates and removes them.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "fw/GameTime.h"
#include "fw/Math.h"

namespace fw {
class SpriteBatch;
class Texture2D;
}  // namespace fw

namespace game {

class ThrownObject {
public:
    // Spin and depth come from the shared generator, spin first.
    ThrownObject();
    virtual ~ThrownObject();
    ThrownObject(const ThrownObject&) = delete;
    ThrownObject& operator=(const ThrownObject&) = delete;

    virtual void Draw(fw::SpriteBatch& batch);
    virtual void HitObjects(const std::string& axis);
    virtual void HitTiles(const std::string& axis);
    virtual void Update(const fw::GameTime& gameTime);
    virtual void Detonate();

    // A block breaking under resting bombs: every resting bomb whose truncated position lies in the
    // band (x - 8, y - 16, 80, 32) of the block's top-left corner stops resting and falls again.
    static void WakeRestingOn(fw::Vector2 blockTopLeft);

    std::shared_ptr<fw::Texture2D> Texture;
    std::array<fw::Vector2, 9> Trail;  // last positions, oldest at TrailIndex
    fw::Vector2 Position;              // centre, world units
    fw::Vector2 Velocity;
    float Angle = 0.0f;  // degrees
    float Spin = 0.0f;   // degrees per flying frame
    float Depth = 69.0f;
    bool Alive = true;
    bool Resting = false;
    int FuseTicks = 0;
    int Frame = 0;
    float FrameTimer = 0.0f;
    int TrailIndex = 0;
};

}  // namespace game
