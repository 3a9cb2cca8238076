/*
 * Keeps a fixed set of sprites scattered over a 1280 by 720 area around the camera cell. Each
 * enabled update moves them left and recycles those that fall behind the left edge, so the list
 * never grows after construction. Refresh gives a sprite new looks both at the start and on each
 * re-entry.
 */
#include "objects/ScreenEffectLayer.h"

#include "fw/SpriteBatch.h"
#include "objects/EffectLayerSupport.h"
#include "shared/GameState.h"
#include "shared/SpriteSheet.h"

namespace game {

namespace {
namespace screen_effect_layer {

// A fleck: a plain box two units square, drawn at its sprite's own scale.
constexpr SpriteSheet Fleck = PlainBox(2, 2);

// A new sprite's speed, size and opacity.
void Refresh(SpriteState& s) {
    // Whole draws divided by ten give fractional speeds: a draw of -45 moves the sprite 4.5 units
    // left per update.
    s.Velocity = fw::Vector2(static_cast<float>(layerfx::Draw(-70, -31)) / 10.0f, 0.0f);
    s.Scale = static_cast<float>(layerfx::Draw(10, 29)) / 10.0f;
    s.Alpha = layerfx::Draw(200, 254);
}

}  // namespace screen_effect_layer
}  // namespace

ScreenEffectLayer::ScreenEffectLayer() {
    Sprites.reserve(SpriteCount);
    for (int i = 0; i < SpriteCount; ++i) {
        const fw::Point c = layerfx::CameraCell();
        SpriteState s;
        s.Position.X = static_cast<float>(layerfx::Draw(c.X - 640, c.X + 639));
        s.Position.Y = static_cast<float>(layerfx::Draw(c.Y - 360, c.Y + 359));
        screen_effect_layer::Refresh(s);
        Sprites.push_back(s);
    }
}

void ScreenEffectLayer::Update(const fw::GameTime&) {
    if (!Enabled) return;
    for (SpriteState& s : Sprites) {
        s.Position = s.Position + s.Velocity;
        const fw::Point c = layerfx::CameraCell();
        if (s.Position.X < static_cast<float>(c.X - 640)) {  // left the view: back in on the right
            // Starts at the right edge or a little beyond: with the cell at 1000, a sprite left of
            // 360 returns from 1640 on.
            s.Position.X = static_cast<float>(layerfx::Draw(c.X + 640, c.X + 699));
            s.Position.Y = static_cast<float>(layerfx::Draw(c.Y - 360, c.Y + 359));
            screen_effect_layer::Refresh(s);
        }
        layerfx::WrapVertically(s, c.Y);
    }
}

void ScreenEffectLayer::Draw(fw::SpriteBatch& batch) {
    if (!Enabled) return;
    // Opacity also sets the depth: alpha 204 gives 2.8.
    for (const SpriteState& s : Sprites)
        DrawFrame(batch, GameState::FadeTexture, screen_effect_layer::Fleck.WithScale(s.Scale), s.Position, 0,
                  {.Colour = fw::Color::FromInts(255, 255, 255, s.Alpha),
                   .Depth = 2.0f + static_cast<float>(s.Alpha) / 255.0f});
}

}  // namespace game
