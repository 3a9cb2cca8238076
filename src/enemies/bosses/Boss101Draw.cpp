// Drawing the warden: one frame of the running action's sheet (the white copy while it flashes), the
// fans' muzzle flash, and in the glow layer its shimmer, the ring's halo and the thruster.
#include <cmath>
#include <numbers>

#include "enemies/bosses/Boss101.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "shell/MainGame.h"

namespace game {

namespace {

constexpr float kB101DScale = 4.0f;
constexpr int kB101DBody = 32;
constexpr int kB101DFlashRows = 192;  // the body's white copy, six rows lower
constexpr int kB101DWarp = 48;
constexpr int kB101DSlamWidth = 54;
constexpr int kB101DSlamHeight = 33;
constexpr int kB101DRing = 80;
constexpr int kB101DGlowRing = 50;
constexpr int kB101DFlashWidth = 21;
constexpr int kB101DFlashHeight = 28;
constexpr int kB101DFlashFrom = 3;  // the muzzle flash shows from this frame of a fan
constexpr int kB101DFlashStepMs = 40;
constexpr float kB101DHalfTurn = std::numbers::pi_v<float> / 2.0f;

int kB101DT(float v) { return static_cast<int>(v); }

struct B101Sheet {
    const std::shared_ptr<fw::Texture2D>* Texture = nullptr;
    fw::Rectangle Source;
    int FlashOffset = 0;  // 0: no white copy
    fw::Vector2 Origin;
    bool Flipped = false;
};

// The muzzle flash (and the thruster glow) of a fan: where, turned how far, mirrored or not.
struct B101Muzzle {
    fw::Vector2 At;
    float Rotation = 0.0f;
    bool Mirrored = false;
};

bool kB101DMuzzle(const Boss101& b, B101Muzzle& m) {
    const int x = kB101DT(b.Position.X);
    const int y = kB101DT(b.Position.Y);
    if (b.IsAction(Boss101Action::FanUp)) {
        m = {fw::Vector2(static_cast<float>(x + 24), static_cast<float>(y - 104)), kB101DHalfTurn, false};
    } else if (b.IsAction(Boss101Action::FanDown)) {
        m = {fw::Vector2(static_cast<float>(x - 24), static_cast<float>(y + 112)), -kB101DHalfTurn, false};
    } else if (b.IsAction(Boss101Action::FanForward)) {
        const bool right = b.Facing == 1;
        m = {fw::Vector2(static_cast<float>(right ? x + 40 : x - 124), static_cast<float>(y + 4)), 0.0f, right};
    } else {
        return false;
    }
    return true;
}

}  // namespace

void Boss101::Draw(fw::SpriteBatch& batch) {
    const fw::Vector2 at(static_cast<float>(kB101DT(Position.X)), static_cast<float>(kB101DT(Position.Y)));
    const fw::Vector2 bodyOrigin(16.0f, 21.0f);
    B101Sheet s;
    switch (static_cast<Boss101Action>(CurrentAction)) {
        case Boss101Action::Rest:
            s = {&Texture, {Frame * kB101DBody, Row * kB101DBody, kB101DBody, kB101DBody}, kB101DFlashRows, bodyOrigin};
            break;
        case Boss101Action::Hop:
        case Boss101Action::FanDown:
        case Boss101Action::FanUp:
        case Boss101Action::FanForward:
        case Boss101Action::WindUp: {
            const bool mirrored = IsAction(Boss101Action::FanForward) || IsAction(Boss101Action::WindUp);
            s = {&Texture,
                 {Frame * kB101DBody, CurrentAction * kB101DBody, kB101DBody, kB101DBody},
                 kB101DFlashRows,
                 bodyOrigin,
                 mirrored && Flip == fw::SpriteEffects::FlipHorizontally};
            break;
        }
        case Boss101Action::Vanish:
        case Boss101Action::Appear:
            s = {&WarpTexture, {Frame * kB101DWarp, 0, kB101DWarp, kB101DWarp}, 0, {24.0f, 24.0f}};
            break;
        case Boss101Action::Slam:
            s = {&SlamTexture,
                 {Frame * kB101DSlamWidth, 0, kB101DSlamWidth, kB101DSlamHeight},
                 kB101DSlamHeight,
                 {26.0f, 25.0f}};
            break;
        case Boss101Action::Ring:
            s = {&RingTexture, {Frame * kB101DRing, 0, kB101DRing, kB101DRing}, kB101DRing, {40.0f, 40.0f}};
            break;
        case Boss101Action::Arm:
            s = {&ArmTexture, {Frame * kB101DBody, 0, kB101DBody, kB101DBody}, kB101DBody, bodyOrigin};
            break;
        default:
            return;
    }
    if (HitFlash > 0.0f) s.Source.Y += s.FlashOffset;
    const fw::SpriteEffects flip = s.Flipped ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None;
    batch.Draw(*s.Texture, at, s.Source, fw::Color::White(), 0.0f, s.Origin, kB101DScale, flip, Depth);

    B101Muzzle m;
    if (Frame < kB101DFlashFrom || !kB101DMuzzle(*this, m)) return;
    int c = Frame - kB101DFlashFrom;
    if (IsAction(Boss101Action::FanUp)) c += kB101DT(FrameTimer) / kB101DFlashStepMs;
    batch.Draw(FlashTexture, m.At, fw::Rectangle(c * kB101DFlashWidth, 0, kB101DFlashWidth, kB101DFlashHeight),
               fw::Color::White(), m.Rotation, fw::Vector2(0.0f, 14.0f), kB101DScale,
               m.Mirrored ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None, Depth + 2.0f);
}

// The shimmer while it vanishes or appears; the ring's flickering halo; the thruster on the third
// frame of a fan.
void Boss101::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    const fw::Vector2 at(static_cast<float>(kB101DT(Position.X)), static_cast<float>(kB101DT(Position.Y)));
    const fw::Color white = fw::Color::White();
    if (IsAction(Boss101Action::Appear) || IsAction(Boss101Action::Vanish)) {
        const fw::Rectangle source(Frame * kB101DWarp, 0, kB101DWarp, kB101DWarp);
        for (const auto* glow : {&renderer.Boss101GlowA, &renderer.Boss101GlowB})
            batch.Draw(*glow, at, source, white, 0.0f, fw::Vector2(24.0f, 24.0f), kB101DScale, fw::SpriteEffects::None,
                       1.0f);
        return;
    }
    if (IsAction(Boss101Action::Ring)) {
        if (MainGame::SharedRandom.Next(10) < 6)
            batch.Draw(renderer.Boss101GlowC, at,
                       fw::Rectangle(Frame * kB101DGlowRing, 0, kB101DGlowRing, kB101DGlowRing), white, 0.0f,
                       fw::Vector2(25.0f, 25.0f), kB101DScale, fw::SpriteEffects::None, 1.0f);
        return;
    }
    B101Muzzle m;
    if (Frame != kB101DFlashFrom || !kB101DMuzzle(*this, m)) return;
    const bool left = IsAction(Boss101Action::FanForward) && !m.Mirrored;
    batch.Draw(renderer.Boss101ThrusterGlow, m.At, std::nullopt, white, m.Rotation, fw::Vector2(0.0f, 10.0f),
               kB101DScale, m.Mirrored ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None,
               left ? Depth + 2.0f : 1.0f);
}

}  // namespace game
