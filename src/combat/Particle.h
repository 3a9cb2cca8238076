// A short-lived sprite: a smoke puff, an explosion frame sequence, a fleck of dust, a spark, a
// twinkle. One class serves every kind, picked by its kind key; the subclasses replace both
// operations. Its owner is GameState::Particles, which drops it once its alpha (Fade) is below 1.
#pragma once

#include <string>

#include "fw/GameTime.h"
#include "fw/Math.h"
#include "shared/SpriteSheet.h"

namespace fw {
class SpriteBatch;
}

namespace game {

class Particle : public SheetClock {
public:
    // The sheets whose geometry is fixed: the growing puff's (its frames' time; they step by a rule of
    // their own, now and then two at once) and the sparkle's (its two frames after the first cell:
    // bright, then fading).
    static constexpr SpriteSheet GrowingPuffSheet{
        .FrameWidth = 24, .FrameHeight = 24, .Origin = {12.0f, 12.0f}, .Animation = {.FrameMs = 68.0f}};
    static constexpr SpriteSheet SparkleSheet{.FrameWidth = 7, .FrameHeight = 7, .Origin = {2.0f, 2.0f}};
    Particle() = default;
    // The kind keys are the KindParticle names; a key that matches none moves only by its drift and
    // draws nothing.
    Particle(fw::Vector2 position, fw::Vector2 velocity, int frameWidth, int frameHeight, float alpha, fw::Color tint,
             int scale, const std::string& kind, float depth, int rate);
    virtual ~Particle() = default;

    virtual void Draw(fw::SpriteBatch& batch);
    // One frame of motion, animation and fade; every kind but the rising fleck also drifts upward,
    // gaining 0.01 per frame up to -1.
    virtual void Update(const fw::GameTime& gameTime);

    std::string Kind;
    fw::Vector2 Position;  // where the sprite's origin is drawn
    fw::Vector2 Velocity;  // per frame
    int FrameWidth = 0;    // one source frame, texture pixels
    int FrameHeight = 0;
    float Fade = 0.0f;  // alpha: opacity and life on a 0..255 scale (may start higher)
    float Rotation = 0.0f;
    fw::Color Tint;            // only red, green and blue are used
    float Timer = 0.0f;        // ms
    float FrameCount = 11.0f;  // the animated kinds end after frame 10
    // Frame and FrameTimer (ms toward its next step) are its SheetClock.
    float Scale = 1.0f;
    int Rate = 0;  // alpha lost per frame, or frames per second of the explosion kinds
    float Depth = 0.0f;

private:
    void UpdateAnimated(int elapsedMs, int stepMs);
    void FadeBy(float amount);
};

}  // namespace game
