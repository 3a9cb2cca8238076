/*
 * Runs a fixed pool of sprites streaming left past the camera. The constructor fills the pool
 * right of the view, Update moves each sprite and sends it back to the right once it is far
 * behind, and Draw paints the pool with one texture chosen by Heavy. Sprites are reused in place,
 * so no code here adds any after construction. Recycling draws from other ranges than the
 * constructor, so speeds and sizes change after a sprite's first pass.
 */
#include "objects/LevelEffectLayer.h"

#include "combat/EffectSupport.h"
#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "objects/EffectLayerSupport.h"
#include "shared/SpriteSheet.h"

namespace game {

namespace {
namespace level_effect_layer {

constexpr int LeftBehind = 1820;  // a sprite this far left of the camera centre comes back on the right

// With the camera at X 1000 and farthest 699, X lands in 1640..1699. A row drawn 400 above the
// centre lies beyond the 360 that WrapVertically allows, so the wrap moves it to 320 below.
void PlaceOnTheRight(SpriteState& s, fw::Point c, int farthest) {
    s.Position.X = static_cast<float>(layerfx::Draw(c.X + 640, c.X + farthest));
    s.Position.Y = static_cast<float>(layerfx::Draw(c.Y - 400, c.Y + 359));
}

// Arguments are negative tenths, so the faster one is the lower bound: Speed(-301, -800) gives
// -80.0 to -30.1 units per frame. The vertical speed is 0 or 1.
fw::Vector2 Speed(int slowest, int fastest) {
    const float vx = static_cast<float>(layerfx::Draw(fastest, slowest)) / 10.0f;
    return fw::Vector2(vx, static_cast<float>(layerfx::Draw(0, 1)));
}

}  // namespace level_effect_layer
}  // namespace

LevelEffectLayer::LevelEffectLayer(bool heavy) : Heavy(heavy), Count(heavy ? HeavyCount : LightCount) {
    Sprites.reserve(static_cast<size_t>(Count));
    for (int i = 0; i < Count; ++i) {
        SpriteState s;
        level_effect_layer::PlaceOnTheRight(s, layerfx::CameraCell(),
                                            1279);  // the first pass starts right of the view
        s.Velocity = level_effect_layer::Speed(-301, -800);
        s.Scale = static_cast<float>(layerfx::Draw(10, 19)) / 10.0f;
        s.Alpha = layerfx::Draw(200, 254);
        Sprites.push_back(s);
    }
}

void LevelEffectLayer::Update(const fw::GameTime&) {
    if (!Enabled) return;
    for (SpriteState& s : Sprites) {
        s.Position = s.Position + s.Velocity;
        const fw::Point c = layerfx::CameraCell();
        if (s.Position.X < static_cast<float>(c.X - level_effect_layer::LeftBehind)) {
            level_effect_layer::PlaceOnTheRight(s, c, 699);
            s.Alpha = layerfx::Draw(100, 254);
            if (Heavy) {
                s.Velocity = level_effect_layer::Speed(-601, -900);
                s.Scale = static_cast<float>(layerfx::Draw(30, 64)) / 10.0f;
            } else {
                s.Velocity = level_effect_layer::Speed(-701, -1400);
                s.Scale = static_cast<float>(layerfx::Draw(10, 24)) / 10.0f;
            }
        }
        layerfx::WrapVertically(s, c.Y);
    }
}

void LevelEffectLayer::Draw(fw::SpriteBatch& batch) {
    if (!Enabled) return;
    const auto texture = fx::RegistryTexture(Heavy ? asset::AssetEffectHeavy : asset::AssetEffectStreak);
    for (const SpriteState& s : Sprites) {
        const fw::Color colour = Heavy ? fw::Color::White() * (static_cast<float>(s.Alpha) / 255.0f)
                                       : fw::Color::FromInts(255, 255, 255, s.Alpha);
        // Depth rises with alpha: 100 gives about 3.39, and 254 stays just under 4.
        DrawFrame(batch, texture, WholePicture.WithScale(s.Scale), s.Position, 0,
                  {.Colour = colour, .Depth = 3.0f + static_cast<float>(s.Alpha) / 255.0f});
    }
}

}  // namespace game
