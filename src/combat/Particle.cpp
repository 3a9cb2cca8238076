/*
 * Runs and draws short-lived sprites whose behaviour is chosen by comparing the Kind string on
 * each call. Update moves the sprite, steps its frames where the kind has them and lowers Fade;
 * Draw picks the texture and cell by the same keys and turns Fade into the alpha. Fade is thus
 * both opacity and remaining life, and an animation that runs out ends the particle by setting it
 * to zero. A new kind needs a branch in both methods.
 */
#include "combat/Particle.h"

#include "combat/EffectSupport.h"
#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace particle {

constexpr float DriftStep = 0.01f;  // the upward drift every kind but the rising fleck gains per frame
constexpr float DriftLimit = -1.0f;
constexpr float SwayStep = 0.2f;

// Compares the text, since the key is a std::string and not a pointer to the constant.
bool KindIs(const std::string& key, const char* kind) { return key == kind; }

// The three tints whose flecks burn out twice as fast.
bool FastFleckTint(fw::Color c) {
    return c == fw::Color(255, 255, 0) || c == fw::Color(0, 0, 0) || c == fw::Color(60, 180, 235);
}

}  // namespace particle
}  // namespace

Particle::Particle(fw::Vector2 position, fw::Vector2 velocity, int frameWidth, int frameHeight, float alpha,
                   fw::Color tint, int scale, const std::string& kind, float depth, int rate)
    : Kind(kind),
      Position(position),
      Velocity(velocity),
      FrameWidth(frameWidth),
      FrameHeight(frameHeight),
      Fade(alpha),
      Tint(tint),
      Scale(static_cast<float>(scale)),
      Rate(rate),
      Depth(depth) {}

// Stops at zero, so callers may subtract more than is left.
void Particle::FadeBy(float amount) {
    Fade -= amount;
    if (Fade < 0.0f) Fade = 0.0f;
}

// Half speed, a frame step after stepMs (sometimes two frames), gone after the last frame.
void Particle::UpdateAnimated(int elapsedMs, int stepMs) {
    Position = Position + Velocity / 2.0f;
    const SheetAnimation steps{.FrameMs = static_cast<float>(stepMs)};
    if (StepDue(Clock(), steps, static_cast<float>(elapsedMs))) {
        ++Frame;
        // One step in five skips a frame. With FrameCount 11, frames 0 to 10 can show, and a step
        // to 11 or 12 ends the particle.
        if (GameState::SharedRandom.Next(100) < 20) ++Frame;
        if (static_cast<float>(Frame) > FrameCount - 1.0f) {
            Frame = 0;
            Fade = 0.0f;
        }
    }
    FadeBy(2.0f);
}

void Particle::Update(const fw::GameTime& gameTime) {
    const int ms = fx::ElapsedMs(gameTime);
    if (particle::KindIs(Kind, kind::KindParticleSmokePuff)) {
        UpdateAnimated(ms, 33);
    } else if (particle::KindIs(Kind, kind::KindParticleGrowingPuff)) {
        Position = Position + Velocity / 2.0f;
        const bool stepped = StepDue(Clock(), GrowingPuffSheet.Animation, static_cast<float>(ms));
        Scale += 0.05f;
        if (stepped) {
            ++Frame;
            // Each frame step adds an upward kick of 2, which moves the puff 1 unit more per
            // update because its velocity is halved above.
            Velocity.Y -= 2.0f;
            // Four steps in five advance two frames, so a run may go 0, 2, 4, 5, 7 and end on
            // reaching 9.
            if (GameState::SharedRandom.Next(100) < 80) ++Frame;
            if (Frame > 8) {
                Frame = 0;
                Fade = 0.0f;
            }
        }
        FadeBy(9.0f);
    } else if (particle::KindIs(Kind, kind::KindParticleExplosion) ||
               particle::KindIs(Kind, kind::KindParticleEmitterPuff)) {
        UpdateAnimated(ms, fx::StepMs(Rate));
    } else if (particle::KindIs(Kind, kind::KindParticleFleck)) {
        Position = Position + Velocity;
        // The fast tints lose 20 per update in all: from 150 they last 8 updates, the others 15.
        // FadeBy comes second and lifts a value already below zero back to zero.
        if (particle::FastFleckTint(Tint)) Fade -= 10.0f;
        FadeBy(10.0f);
    } else if (particle::KindIs(Kind, kind::KindParticleSwayFleck)) {
        Position.Y += Velocity.Y;
        Timer += static_cast<float>(ms);
        if (Timer > 1000.0f) Timer = 0.0f;
        // Sways by the clock and ignores Velocity.X: right up to 250 ms, left until 750 ms, then
        // right again until the timer passes 1000 and restarts.
        Position.X += Timer > 250.0f && Timer < 750.0f ? -particle::SwayStep : particle::SwayStep;
        FadeBy(static_cast<float>(Rate));
    } else if (particle::KindIs(Kind, kind::KindParticleWhiteFleck)) {
        Position = Position + Velocity;
        FadeBy(8.0f);
    } else if (particle::KindIs(Kind, kind::KindParticleSparkle)) {
        Position = Position + Velocity;
        FadeBy(static_cast<float>(Rate));
    } else if (particle::KindIs(Kind, kind::KindParticleRisingFleck)) {
        Position = Position + Velocity;
        FadeBy(static_cast<float>(Rate));
        Velocity.Y -= 0.1f;
        // Returns before the shared drift below, which could add to the lift it has just gained.
        return;
    }
    // Starting at rest, this takes about 100 updates to reach -1. A particle already rising faster
    // is left as it is.
    if (Velocity.Y > particle::DriftLimit) Velocity.Y -= particle::DriftStep;
}

void Particle::Draw(fw::SpriteBatch& batch) {
    static const std::string SmokeSheet = asset::AssetSmokePuffSheet;
    static const std::string ExplosionSheet = asset::AssetExplosionSheet;
    static const std::string EmitterSheet = asset::AssetEmitterPuffSheet;
    static const std::string GrowingSheet = kind::KindParticleGrowingPuff;
    static const std::string SparkleAsset = asset::AssetSparkleSheet;
    // The other kinds' frames are as large as the particle says, each about its centre.
    const fw::Vector2 half(static_cast<float>(FrameWidth / 2), static_cast<float>(FrameHeight / 2));
    const SpriteSheet frames{.FrameWidth = FrameWidth, .FrameHeight = FrameHeight, .Origin = half};
    auto draw = [&](const std::shared_ptr<fw::Texture2D>& texture, const SpriteSheet& sheet, SheetCell cell,
                    fw::Color tint) {
        DrawFrame(batch, texture, sheet, Position, cell,
                  {.Colour = fx::AlphaColour(tint, Fade), .Rotation = Rotation, .Depth = Depth});
    };
    if (particle::KindIs(Kind, kind::KindParticleSmokePuff)) {
        draw(fx::RegistryTexture(SmokeSheet), frames.WithScale(Scale), Frame, Tint);
    } else if (particle::KindIs(Kind, kind::KindParticleExplosion)) {
        draw(fx::RegistryTexture(ExplosionSheet), frames.WithScale(Scale), Frame, Tint);
    } else if (particle::KindIs(Kind, kind::KindParticleEmitterPuff)) {
        draw(fx::RegistryTexture(EmitterSheet), frames.WithScale(Scale), Frame, Tint);
    } else if (particle::KindIs(Kind, kind::KindParticleGrowingPuff)) {
        draw(fx::RegistryTexture(GrowingSheet), GrowingPuffSheet.WithScale(Scale), Frame, fw::Color::White());
    } else if (particle::KindIs(Kind, kind::KindParticleFleck) || particle::KindIs(Kind, kind::KindParticleSwayFleck) ||
               particle::KindIs(Kind, kind::KindParticleRisingFleck)) {
        // A pure white fleck is cut from the fade texture, any other from the blank one.
        const bool white = Tint.R == 255 && Tint.G == 255 && Tint.B == 255;
        // Passed without WithScale, so Scale has no effect on flecks.
        draw(white ? GameState::FadeTexture : GameState::BlankTexture, frames, 0, Tint);
    } else if (particle::KindIs(Kind, kind::KindParticleWhiteFleck)) {
        draw(GameState::FadeTexture, frames, 0, fw::Color::White());
    } else if (particle::KindIs(Kind, kind::KindParticleSparkle)) {
        // Cell 1 while Fade is above 150, then cell 2; this kind does not draw cell 0.
        draw(fx::RegistryTexture(SparkleAsset), SparkleSheet, Fade > 150.0f ? 1 : 2, fw::Color::White());
    }
}

}  // namespace game
