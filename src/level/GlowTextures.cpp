/*
 * Draws flares and beam strips into the caller's batch; flare sizes come from the shared random
 * generator, so each pair moves its sequence on by two numbers.
 */
#include "level/GlowTextures.h"

#include <cmath>
#include <optional>

#include "fw/Random.h"
#include "fw/SpriteBatch.h"
#include "shared/GameState.h"

namespace game {

fw::Vector2 GlowTextures::DirectionFromAngle(float angle) { return fw::Vector2(std::sin(angle), -std::cos(angle)); }

void GlowTextures::DrawFlarePair(fw::SpriteBatch& batch, fw::Vector2 at) const {
    const fw::Vector2 origin(45.0f, 45.0f);
    constexpr float SmallestFlare = 0.1f;
    constexpr float SecondFlareSpread = 0.75f;
    fw::Random& random = GameState::SharedRandom;
    const float big = SmallestFlare + static_cast<float>(random.NextDouble());
    batch.Draw(FlareGlow, at, std::nullopt, fw::Color::White(), 0.0f, origin, big, fw::SpriteEffects::None, 1.0f);
    // A fresh roll, not a share of the first: 0.5 gives 0.475 here against 0.6 above.
    const float small = SmallestFlare + SecondFlareSpread * static_cast<float>(random.NextDouble());
    batch.Draw(FlareGlow, at, std::nullopt, fw::Color::White(), 0.0f, origin, small, fw::SpriteEffects::None, 1.0f);
}

void GlowTextures::DrawBeamStrip(fw::SpriteBatch& batch, const std::shared_ptr<fw::Texture2D>& texture, fw::Vector2 at,
                                 float angle) {
    const fw::Vector2 stretch(100.0f, 4.0f);
    // Unrotated, the stretch runs along +x, so a quarter turn comes off: angle 0 becomes -pi/2, up
    // the screen. Origin x 0 pins the strip's start to `at` whatever the stretch.
    batch.Draw(texture, at, std::nullopt, fw::Color::FromInts(255, 255, 255, 200), angle - fw::PiOver2,
               fw::Vector2(0.0f, 5.0f), stretch, fw::SpriteEffects::None, 1.0f);
}

}  // namespace game
