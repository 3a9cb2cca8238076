/*
 * Converts positions, rates, names and colours into the forms the effects draw with; none of these
 * functions keeps state of its own.
 */
#include "combat/EffectSupport.h"

#include <algorithm>

#include "combat/TextureRegistry.h"
#include "fw/Texture2D.h"
#include "shared/GameState.h"

namespace game::fx {

fw::Rectangle BoxAt(fw::Vector2 topLeft, fw::Vector2 size) {
    return {fw::Trunc(topLeft.X), fw::Trunc(topLeft.Y), fw::Trunc(size.X), fw::Trunc(size.Y)};
}

fw::Rectangle CentredBox(fw::Vector2 centre, int width, int height) {
    // The integer half drops the odd pixel: a width of 5 about x = 10 starts at 8.
    return {fw::Trunc(centre.X - static_cast<float>(width / 2)), fw::Trunc(centre.Y - static_cast<float>(height / 2)),
            width, height};
}

int StepMs(int rate) { return 1000 / (rate > 0 ? rate : 1); }

std::shared_ptr<fw::Texture2D> RegistryTexture(const std::string& name) {
    TextureRegistry* registry = GameState::TextureRegistryInstance.get();
    return registry ? registry->Get(name) : nullptr;
}

// The factor scales alpha as well as colour: red 200 at alpha 51 becomes about red 40 with alpha
// 51.
fw::Color AlphaColour(fw::Color tint, float alpha) { return fw::Color(tint.R, tint.G, tint.B, 255) * (alpha / 255.0f); }

fw::Color GlowWhite(int alpha) { return fw::Color::FromInts(255, 255, 255, alpha); }

}  // namespace game::fx
