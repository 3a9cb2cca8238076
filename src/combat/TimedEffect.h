// Base of the timed effects held by GameState::TimedEffects: short-lived things at a point of the world
// that count time in ticks and, by kind, draw an animation, release rings of shots or blast an area.
// The gameplay frame removes an effect after the update in which its active flag falls.
#pragma once

#include <functional>
#include <memory>

#include "fw/GameTime.h"
#include "fw/Math.h"
#include "shared/SpriteSheet.h"

namespace fw {
class SpriteBatch;
}

namespace game {

class GlowTextures;
class Projectile;

class TimedEffect : public SheetClock {
public:
    // Depth 60.000 to 79.999 from the shared generator; each kind then stores its position.
    TimedEffect();
    virtual ~TimedEffect() = default;
    TimedEffect(const TimedEffect&) = delete;
    TimedEffect& operator=(const TimedEffect&) = delete;

    // Every foe whose box (its position taken as the top-left corner) meets the area takes the blast
    // its kind answers to; with mode 2 the live level objects inside are blasted too (breakables
    // break, blocks shatter, channel switches flip). Plays nothing itself.
    void AreaHit(const fw::Rectangle& area, int mode);

    // One frame; a kind clears Active when it has played out. The base never ends.
    virtual void Update(const fw::GameTime& gameTime);
    // Draws into the level pass's batch (camera transform, sorted by depth); the base draws nothing.
    virtual void Draw(fw::SpriteBatch& batch);
    // Adds this effect's light to the glow layer; the base and most kinds add none.
    virtual void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer);

    // Eight directions of a ring at speed 6: the first straight up, then clockwise.
    static constexpr int RingCount = 8;
    static constexpr float RingSpeed = 6.0f;
    static fw::Vector2 RingVelocity(int k);

    fw::Vector2 Position;  // world position (the centre of the drawn kinds)
    bool Active = true;    // false: the effect has played out
    // Frame (ticks so far; the drawn kinds' animation frame) and FrameTimer (ms toward the next tick)
    // are its SheetClock.
    float Depth = 0.0f;

protected:
    // A tick needs strictly more than the tick length; at most one per update, the excess dropped.
    // Tick adds the frame's milliseconds and steps; TickDue is its timing alone, for the kinds that
    // act on the frame they are in before it steps. Tick answers whether the tick count grew.
    bool Tick(const fw::GameTime& gameTime, int tickMs);
    bool TickDue(const fw::GameTime& gameTime, int tickMs);
    // A ring of shots from the effect's position, appended to the projectile list.
    void ReleaseRing(const std::function<std::shared_ptr<Projectile>(fw::Vector2 velocity)>& makeShot) const;
    // The three flares of the bursts' glow, growing with the frame and the time inside it.
    void DrawBurstFlares(fw::SpriteBatch& batch, const GlowTextures& renderer) const;
};

}  // namespace game
