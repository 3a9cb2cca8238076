/*
 * Emits flecks into GameState::Particles on a timer and draws a fading bar at the source. Update
 * lowers Life on every call, and it calls Puff whenever the timer passes its limit, until
 * PuffCount reaches PuffLimit.
 */
#include "combat/SmokeSource.h"

#include "combat/EffectSupport.h"
#include "combat/Particle.h"
#include "fw/SpriteBatch.h"
#include "names/KindNames.h"
#include "shared/GameState.h"
#include "shared/SpriteSheet.h"

namespace game {

SmokeSource::SmokeSource(fw::Vector2 position, float facing) : Position(position), Angle(facing) {
    Depth = 90.0f + static_cast<float>(GameState::SharedRandom.Next(0, 100)) / 100.0f;
}

void SmokeSource::Update(const fw::GameTime& gameTime) {
    // This stands before the early returns, so the source goes on fading after its last puff.
    Life -= LifeStep;
    if (PuffCount >= PuffLimit) return;
    PuffTimer += static_cast<float>(fx::ElapsedMs(gameTime));
    if (!(PuffTimer > static_cast<float>(PuffMs))) return;
    // The surplus is dropped rather than carried over: with 16 ms updates a puff comes every 13
    // updates, at 208 ms.
    PuffTimer = 0.0f;
    // Counted before Puff looks at the facing, so a facing that releases nothing still uses up its
    // ten turns.
    ++PuffCount;
    Puff();
}

// One green fleck along the facing; any other facing than the four exact ones puffs nothing.
void SmokeSource::Puff() {
    constexpr float Up = 0.0f;
    constexpr float Right = fw::PiOver2;
    constexpr float Down = fw::Pi;
    // These are exact float comparisons, so the facing must be built from the same constants; a
    // rounded 1.57 matches none of them.
    if (Angle != Up && Angle != Right && Angle != Down && Angle != -Right) return;
    fw::Random& random = GameState::SharedRandom;
    // r spreads the start across the facing by -10 to 9 units, and u raises the speed from 0.5
    // towards 1.5.
    const float r = static_cast<float>(random.Next(-10, 10));
    const float u = static_cast<float>(random.NextDouble());
    fw::Vector2 at = Position;
    fw::Vector2 velocity;
    if (Angle == Up) {
        at = at + fw::Vector2(r, -4.0f);
        velocity = fw::Vector2(0.0f, -0.5f - u);
    } else if (Angle == Right) {
        at = at + fw::Vector2(0.0f, r);
        velocity = fw::Vector2(0.5f + u, 0.0f);
    } else if (Angle == Down) {
        at = at + fw::Vector2(r, 0.0f);
        velocity = fw::Vector2(0.0f, 0.5f + u);
    } else {
        at = at + fw::Vector2(-4.0f, r);
        velocity = fw::Vector2(-0.5f - u, 0.0f);
    }
    const int alpha = random.Next(222, 300);
    const int rate = random.Next(4, 10);
    GameState::Particles.push_back(std::make_shared<Particle>(at, velocity, 1, 1, static_cast<float>(alpha),
                                                              fw::Color(0, 255, 0), 1, kind::KindParticleFleck,
                                                              70.6456f, rate));
}

// The colour factor Life / 255 starts near 1.96 and falls below 1 after 82 updates.
void SmokeSource::Draw(fw::SpriteBatch& batch) {
    const fw::Vector2 at(static_cast<float>(fw::Trunc(Position.X)), static_cast<float>(fw::Trunc(Position.Y)));
    // A plain bar about its centre, turned with the source.
    DrawFrame(batch, GameState::BlankTexture, PlainBox(24, 8, {12.0f, 4.0f}), at, 0,
              {.Colour = fw::Color(50, 255, 50, 255) * (static_cast<float>(Life) / 255.0f),
               .Rotation = Angle,
               .Depth = Depth});
}

}  // namespace game
