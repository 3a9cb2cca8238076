/*
 * Animates a shot whose drawn size follows its age or chance, and leaves the flight to
 * Projectile::Update. The animation clock also drives Size, which Draw reads only while Fresh is
 * set. Reaching the smallest size clears Fresh, and random sizes take over.
 */
#include "combat/DroppedShot.h"

#include "combat/EffectSupport.h"
#include "combat/ShotSupport.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "shared/GameState.h"

namespace game {

DroppedShot::DroppedShot(fw::Vector2 position, fw::Vector2 velocity) {
    Position = position;
    Velocity = velocity;
    Depth = shot::DepthBelow(66.0);
    Damage = DefaultDamage;
}

void DroppedShot::Update(const fw::GameTime& gameTime) {
    // Size drops by one with each frame step until it is 3: nine steps of 55 ms, about half a
    // second from 12. It counts down whether or not Fresh is set.
    if (Advance(Clock(), ShotSheet, static_cast<float>(fx::ElapsedMs(gameTime))) && Size > SmallestSize) {
        --Size;
        if (Size == SmallestSize) Fresh = false;
    }
    Projectile::Update(gameTime);
}

void DroppedShot::Draw(fw::SpriteBatch& batch) {
    const auto sheet = shot::Sheet(asset::AssetDroppedShot);
    fw::Random& random = GameState::SharedRandom;
    const struct {
        float Back;
        float Shade;
        int FreshLess;  // the fresh size less this
        int Low;        // otherwise a random size in [Low, Low + 3)
    } copies[] = {{0.0f, 1.0f, 0, 4}, {3.0f, 0.6f, 1, 3}, {6.0f, 0.3f, 2, 2}};
    for (const auto& c : copies) {
        // The last fresh size is 4, which gives 4, 3 and 2 for the three copies. Those are also
        // the low ends of the random ranges that follow.
        const int size = Fresh ? Size - c.FreshLess : random.Next(c.Low, c.Low + 3);
        DrawFrame(batch, sheet, ShotSheet.WithScale(static_cast<float>(size)),
                  shot::Snapped(Position) - Velocity * c.Back, Frame,
                  {.Colour = fw::Color::White() * c.Shade, .Depth = Depth});
    }
}

void DroppedShot::OnHitWall(int, int) {
    Alive = false;
    shot::FleckedImpactIfInside(*this);
    // The cue does not depend on the position test above, so it plays even where no flecks appear.
    GameState::PlaySound(cue::CueExplosion, Position);
}

void DroppedShot::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    DrawPelletGlow(batch, renderer, ShotGlowAlpha);
}

}  // namespace game
