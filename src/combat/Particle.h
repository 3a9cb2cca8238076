// A short-lived sprite effect (puff, explosion frame, fleck, spark). Its owner is
// MainGame::Particles, which drops it once its alpha is below 1.
#pragma once

#include <string>

#include "fw/GameTime.h"
#include "fw/Math.h"

namespace fw {
class SpriteBatch;
}

namespace game {

class Particle {
public:
    Particle() = default;
    Particle(fw::Vector2 position, fw::Vector2 velocity, int frameWidth, int frameHeight, float alpha, fw::Color tint,
             int scale, const std::string& kind, float depth, int rate);
    virtual ~Particle() = default;

    // Each kind's motion, fade and look come with the particle kinds themselves.
    virtual void Draw(fw::SpriteBatch& batch);
    virtual void Update(const fw::GameTime& gameTime);

    std::string Kind;
    fw::Vector2 Position;
    fw::Vector2 Velocity;
    int FrameWidth = 0;
    int FrameHeight = 0;
    float Fade = 0.0f;  // alpha: opacity and life, 0..255 (may start higher)
    float Rotation = 0.0f;
    fw::Color Tint;
    float Timer = 0.0f;        // ms
    float FrameCount = 11.0f;  // the animated kinds end after frame 10
    int Frame = 0;
    float Scale = 1.0f;
    int Rate = 0;  // alpha lost per frame, or frames per second of the animated kinds
    float Depth = 0.0f;
};

}  // namespace game
