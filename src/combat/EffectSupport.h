// Small helpers shared by the effects, particles, pickups and debris.
#pragma once

#include <memory>
#include <string>

#include "fw/GameTime.h"
#include "fw/Math.h"
#include "shared/SpriteSheet.h"

namespace fw {
class Texture2D;
}

namespace game::fx {

// The effects' sheet: 64-pixel cells, a row of frames per effect, each about its centre (the
// blasts and the puffs).
inline constexpr SpriteSheet EffectCells{.FrameWidth = 64, .FrameHeight = 64, .Origin = {32.0f, 32.0f}};
// The glow layer's flare, drawn whole about its centre at any size.
inline constexpr SpriteSheet FlareGlowSheet{.WholeTexture = true, .Origin = {45.0f, 45.0f}};

// The integer box of a top-left position and a size, each value truncated toward zero.
fw::Rectangle BoxAt(fw::Vector2 topLeft, fw::Vector2 size);
// The box of a size centred on a position: (trunc(x - w / 2), trunc(y - h / 2), w, h), integer halves.
fw::Rectangle CentredBox(fw::Vector2 centre, int width, int height);
// The frame's whole milliseconds (16 at 60 frames per second).
inline int ElapsedMs(const fw::GameTime& gameTime) { return gameTime.ElapsedGameTime.Milliseconds(); }
// The milliseconds of one step at `rate` steps per second; a rate of 0 or less counts as 1.
int StepMs(int rate);
// The texture registered under the name; null without a registry.
std::shared_ptr<fw::Texture2D> RegistryTexture(const std::string& name);
// Opaque (r, g, b) scaled by alpha / 255, each channel clamped: an alpha above 255 brightens up to the clamp.
fw::Color AlphaColour(fw::Color tint, float alpha);
// White with an integer alpha clamped to 0..255, as the glow layer draws its lights.
fw::Color GlowWhite(int alpha);

}  // namespace game::fx
