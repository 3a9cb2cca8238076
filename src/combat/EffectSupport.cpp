#include "combat/EffectSupport.h"

#include <algorithm>

#include "fw/Texture2D.h"
#include "shell/MainGame.h"
#include "shell/TextureRegistry.h"

namespace game::fx {

int Trunc(float value) {
    if (!(value == value)) return 0;
    return static_cast<int>(std::clamp(value, -2147483520.0f, 2147483520.0f));
}

fw::Rectangle BoxAt(fw::Vector2 topLeft, fw::Vector2 size) {
    return {Trunc(topLeft.X), Trunc(topLeft.Y), Trunc(size.X), Trunc(size.Y)};
}

fw::Rectangle CentredBox(fw::Vector2 centre, int width, int height) {
    return {Trunc(centre.X - static_cast<float>(width / 2)), Trunc(centre.Y - static_cast<float>(height / 2)), width,
            height};
}

int StepMs(int rate) { return 1000 / (rate > 0 ? rate : 1); }

std::shared_ptr<fw::Texture2D> RegistryTexture(const std::string& name) {
    TextureRegistry* registry = MainGame::TextureRegistryInstance.get();
    return registry ? registry->Get(name) : nullptr;
}

fw::Color AlphaColour(fw::Color tint, float alpha) { return fw::Color(tint.R, tint.G, tint.B, 255) * (alpha / 255.0f); }

fw::Color GlowWhite(int alpha) { return fw::Color::FromInts(255, 255, 255, alpha); }

}  // namespace game::fx
