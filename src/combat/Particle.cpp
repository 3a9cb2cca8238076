#include "combat/Particle.h"

#include "combat/EffectSupport.h"
#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "shared/GameState.h"

namespace game {

namespace {

constexpr float ParticleDriftStep = 0.01f;  // the upward drift every kind but the rising fleck gains per frame
constexpr float ParticleDriftLimit = -1.0f;
constexpr float ParticleSwayStep = 0.2f;

bool ParticleKindIs(const std::string& key, const char* kind) { return key == kind; }

// The three tints whose flecks burn out twice as fast.
bool FastFleckTint(fw::Color c) {
    return c == fw::Color(255, 255, 0) || c == fw::Color(0, 0, 0) || c == fw::Color(60, 180, 235);
}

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

void Particle::FadeBy(float amount) {
    Fade -= amount;
    if (Fade < 0.0f) Fade = 0.0f;
}

// Half speed, a frame step after stepMs (sometimes two frames), gone after the last frame.
void Particle::UpdateAnimated(int elapsedMs, int stepMs) {
    Position = Position + Velocity / 2.0f;
    Timer += static_cast<float>(elapsedMs);
    if (Timer > static_cast<float>(stepMs)) {
        ++Frame;
        Timer = 0.0f;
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
    if (ParticleKindIs(Kind, kind::KindParticleSmokePuff)) {
        UpdateAnimated(ms, 33);
    } else if (ParticleKindIs(Kind, kind::KindParticleGrowingPuff)) {
        Position = Position + Velocity / 2.0f;
        Timer += static_cast<float>(ms);
        Scale += 0.05f;
        if (Timer > 68.0f) {
            ++Frame;
            Timer = 0.0f;
            Velocity.Y -= 2.0f;
            if (GameState::SharedRandom.Next(100) < 80) ++Frame;
            if (Frame > 8) {
                Frame = 0;
                Fade = 0.0f;
            }
        }
        FadeBy(9.0f);
    } else if (ParticleKindIs(Kind, kind::KindParticleExplosion) ||
               ParticleKindIs(Kind, kind::KindParticleEmitterPuff)) {
        UpdateAnimated(ms, fx::StepMs(Rate));
    } else if (ParticleKindIs(Kind, kind::KindParticleFleck)) {
        Position = Position + Velocity;
        if (FastFleckTint(Tint)) Fade -= 10.0f;
        FadeBy(10.0f);
    } else if (ParticleKindIs(Kind, kind::KindParticleSwayFleck)) {
        Position.Y += Velocity.Y;
        Timer += static_cast<float>(ms);
        if (Timer > 1000.0f) Timer = 0.0f;
        Position.X += Timer > 250.0f && Timer < 750.0f ? -ParticleSwayStep : ParticleSwayStep;
        FadeBy(static_cast<float>(Rate));
    } else if (ParticleKindIs(Kind, kind::KindParticleWhiteFleck)) {
        Position = Position + Velocity;
        FadeBy(8.0f);
    } else if (ParticleKindIs(Kind, kind::KindParticleSparkle)) {
        Position = Position + Velocity;
        FadeBy(static_cast<float>(Rate));
    } else if (ParticleKindIs(Kind, kind::KindParticleRisingFleck)) {
        Position = Position + Velocity;
        FadeBy(static_cast<float>(Rate));
        Velocity.Y -= 0.1f;
        return;
    }
    if (Velocity.Y > ParticleDriftLimit) Velocity.Y -= ParticleDriftStep;
}

void Particle::Draw(fw::SpriteBatch& batch) {
    static const std::string smokeSheet = asset::AssetSmokePuffSheet;
    static const std::string explosionSheet = asset::AssetExplosionSheet;
    static const std::string emitterSheet = asset::AssetEmitterPuffSheet;
    static const std::string growingSheet = kind::KindParticleGrowingPuff;
    static const std::string sparkleSheet = asset::AssetSparkleSheet;
    const fw::Vector2 half(static_cast<float>(FrameWidth / 2), static_cast<float>(FrameHeight / 2));
    const fw::Rectangle strip(Frame * FrameWidth, 0, FrameWidth, FrameHeight);
    const fw::Rectangle corner(0, 0, FrameWidth, FrameHeight);
    auto draw = [&](const std::shared_ptr<fw::Texture2D>& texture, const fw::Rectangle& source, fw::Color tint,
                    fw::Vector2 origin, float scale) {
        batch.Draw(texture, Position, source, fx::AlphaColour(tint, Fade), Rotation, origin, scale,
                   fw::SpriteEffects::None, Depth);
    };
    if (ParticleKindIs(Kind, kind::KindParticleSmokePuff)) {
        draw(fx::RegistryTexture(smokeSheet), strip, Tint, half, Scale);
    } else if (ParticleKindIs(Kind, kind::KindParticleExplosion)) {
        draw(fx::RegistryTexture(explosionSheet), strip, Tint, half, Scale);
    } else if (ParticleKindIs(Kind, kind::KindParticleEmitterPuff)) {
        draw(fx::RegistryTexture(emitterSheet), strip, Tint, half, Scale);
    } else if (ParticleKindIs(Kind, kind::KindParticleGrowingPuff)) {
        draw(fx::RegistryTexture(growingSheet), fw::Rectangle(Frame * 24, 0, 24, 24), fw::Color::White(),
             fw::Vector2(12.0f, 12.0f), Scale);
    } else if (ParticleKindIs(Kind, kind::KindParticleFleck) || ParticleKindIs(Kind, kind::KindParticleSwayFleck) ||
               ParticleKindIs(Kind, kind::KindParticleRisingFleck)) {
        // A pure white fleck is cut from the fade texture, any other from the blank one.
        const bool white = Tint.R == 255 && Tint.G == 255 && Tint.B == 255;
        draw(white ? GameState::FadeTexture : GameState::BlankTexture, corner, Tint, half, 4.0f);
    } else if (ParticleKindIs(Kind, kind::KindParticleWhiteFleck)) {
        draw(GameState::FadeTexture, corner, fw::Color::White(), half, 4.0f);
    } else if (ParticleKindIs(Kind, kind::KindParticleSparkle)) {
        const fw::Rectangle frame(Fade > 150.0f ? 7 : 14, 0, 7, 7);
        draw(fx::RegistryTexture(sparkleSheet), frame, fw::Color::White(), fw::Vector2(2.0f, 2.0f), 4.0f);
    }
}

}  // namespace game
