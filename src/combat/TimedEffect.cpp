/*
 * Gives the timed effects their common parts: tick counting on the sheet clock, rings of shots,
 * area blasts and burst flares. The empty Update, Draw and DrawGlow let a kind override just what
 * it needs.
 */
#include "combat/TimedEffect.h"

#include <cmath>

#include "combat/EffectSupport.h"
#include "combat/Projectile.h"
#include "enemies/Enemy.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "level/Level.h"
#include "objects/LevelObject.h"
#include "shared/GameState.h"
#include "shared/SpriteSheet.h"

namespace game {

TimedEffect::TimedEffect() {
    const int whole = GameState::SharedRandom.Next(60, 80);
    // The thousandths spread the depths inside a whole step: 72 and 250 give 72.25.
    Depth = static_cast<float>(whole) + static_cast<float>(GameState::SharedRandom.Next(0, 1000)) / 1000.0f;
}

void TimedEffect::Update(const fw::GameTime&) {}

void TimedEffect::Draw(fw::SpriteBatch&) {}

void TimedEffect::DrawGlow(fw::SpriteBatch&, const GlowTextures&) {}

bool TimedEffect::TickDue(const fw::GameTime& gameTime, int tickMs) {
    const SheetAnimation ticks{.FrameMs = static_cast<float>(tickMs)};
    return StepDue(Clock(), ticks, static_cast<float>(fx::ElapsedMs(gameTime)));
}

// One tick on from the count it stands at: the kind's own rule ends its ticks.
bool TimedEffect::Tick(const fw::GameTime& gameTime, int tickMs) {
    // The range moves along with the count, 4 to 5 when Frame is 4, so it is tied to no sheet
    // length.
    const SheetAnimation ticks{.FrameMs = static_cast<float>(tickMs), .First = Frame, .Last = Frame + 1};
    return Advance(Clock(), ticks, static_cast<float>(fx::ElapsedMs(gameTime))).Stepped;
}

// With y growing downward, k 0 gives (0, -6), k 1 about (4.24, -4.24) and k 2 (6, 0).
fw::Vector2 TimedEffect::RingVelocity(int k) {
    const double a = static_cast<double>(k) * 2.0 * fw::PiDouble / RingCount;
    return fw::Vector2(static_cast<float>(std::sin(a)), static_cast<float>(-std::cos(a))) * RingSpeed;
}

// Only the velocity is passed on; the callback has to place the shot itself.
void TimedEffect::ReleaseRing(const std::function<std::shared_ptr<Projectile>(fw::Vector2 velocity)>& makeShot) const {
    for (int k = 0; k < RingCount; ++k) GameState::Projectiles.push_back(makeShot(RingVelocity(k)));
}

void TimedEffect::AreaHit(const fw::Rectangle& area, int mode) {
    Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    auto reaches = [&area](const fw::Rectangle& box) { return area.Intersects(box) || area.Contains(box); };
    // Each foe kind answers for itself; most are untouched.
    for (size_t i = 0; i < level->Foes.size(); ++i) {
        Enemy& foe = *level->Foes[i];
        if (reaches(fx::BoxAt(foe.Position, foe.Size))) foe.OnAreaHit();
    }
    // Any mode but 2 stops at the foes.
    if (mode != 2) return;
    // An object broken by an earlier blast this frame is passed over, so it breaks once.
    for (size_t i = 0; i < level->Objects.size(); ++i) {
        LevelObject& object = *level->Objects[i];
        if (object.Alive && reaches(object.ContactBox())) object.OnAreaHit();
    }
}

void TimedEffect::DrawBurstFlares(fw::SpriteBatch& batch, const GlowTextures& renderer) const {
    // Nothing fades up to frame 5; at frame 6 the fade is 80, leaving the first flare alpha 20 and
    // the second 80.
    const int fade = Frame > 5 ? (Frame - 4) * 40 : 0;
    // FrameTimer keeps the flares growing between ticks: frame 6 at 33 ms gives 0.633.
    const float growth = static_cast<float>(Frame) / 10.0f + FrameTimer / 1000.0f;
    auto flare = [&](int alpha, float scale) {
        DrawFrame(batch, renderer.FlareGlow, fx::FlareGlowSheet.WithScale(scale), Position, 0,
                  {.Colour = fx::GlowWhite(alpha), .Depth = 1.0f});
    };
    flare(100 - fade, 2.0f + 2.0f * growth);
    flare(120 - fade / 2, 1.1f + 2.0f * growth);
    // A new random size from 1 to below 2 at each draw makes this flare flicker, and it uses up a
    // number of the shared generator.
    if (Frame < 8) flare(120, 1.0f + static_cast<float>(GameState::SharedRandom.NextDouble()));
}

}  // namespace game
