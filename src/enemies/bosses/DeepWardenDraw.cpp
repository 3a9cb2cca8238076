// Drawing the warden: one frame of the running action's sheet (the white copy while it flashes), the
// fans' muzzle flash, and in the glow layer its shimmer, the ring's halo and the thruster.
#include <cmath>

#include "combat/EffectSupport.h"
#include "enemies/bosses/DeepWarden.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace deepwardendraw {

constexpr int MuzzleFlashFrom = 3;  // the muzzle flash shows from this frame of a fan
constexpr int MuzzleFlashStepMs = 40;

// The picture of the running action: its texture and sheet, the frame, how many rows lower its
// white copy lies (0: none).
struct FrameSource {
    const std::shared_ptr<fw::Texture2D>* Texture = nullptr;
    const SpriteSheet* Sheet = nullptr;
    SheetCell Cell{0};
    int FlashRows = 0;
    bool Flipped = false;
};

// The muzzle flash (and the thruster glow) of a fan: where, turned how far, mirrored or not.
struct Muzzle {
    fw::Vector2 At;
    float Rotation = 0.0f;
    bool Mirrored = false;
};

bool DMuzzle(const DeepWarden& b, Muzzle& m) {
    const int x = fw::Trunc(b.Position.X);
    const int y = fw::Trunc(b.Position.Y);
    if (b.IsAction(DeepWardenAction::FanUp)) {
        m = {fw::Vector2(static_cast<float>(x + 24), static_cast<float>(y - 104)), fw::PiOver2, false};
    } else if (b.IsAction(DeepWardenAction::FanDown)) {
        m = {fw::Vector2(static_cast<float>(x - 24), static_cast<float>(y + 112)), -fw::PiOver2, false};
    } else if (b.IsAction(DeepWardenAction::FanForward)) {
        const bool right = b.Facing == 1;
        m = {fw::Vector2(static_cast<float>(right ? x + 40 : x - 124), static_cast<float>(y + 4)), 0.0f, right};
    } else {
        return false;
    }
    return true;
}

}  // namespace deepwardendraw
}  // namespace

void DeepWarden::Draw(fw::SpriteBatch& batch) {
    const fw::Vector2 at(static_cast<float>(fw::Trunc(Position.X)), static_cast<float>(fw::Trunc(Position.Y)));
    deepwardendraw::FrameSource s;
    switch (static_cast<DeepWardenAction>(CurrentAction)) {
        case DeepWardenAction::Rest:
            s = {&Texture, &BodySheet, {Frame, Row}, BodyFlashRows};
            break;
        case DeepWardenAction::Hop:
        case DeepWardenAction::FanDown:
        case DeepWardenAction::FanUp:
        case DeepWardenAction::FanForward:
        case DeepWardenAction::WindUp: {
            const bool mirrored = IsAction(DeepWardenAction::FanForward) || IsAction(DeepWardenAction::WindUp);
            s = {&Texture,
                 &BodySheet,
                 {Frame, CurrentAction},
                 BodyFlashRows,
                 mirrored && Flip == fw::SpriteEffects::FlipHorizontally};
            break;
        }
        case DeepWardenAction::Vanish:
        case DeepWardenAction::Appear:
            s = {&WarpTexture, &WarpSheet, Frame, 0};
            break;
        case DeepWardenAction::Slam:
            s = {&SlamTexture, &SlamSheet, Frame, 1};
            break;
        case DeepWardenAction::Ring:
            s = {&RingTexture, &RingSheet, Frame, 1};
            break;
        case DeepWardenAction::Arm:
            s = {&ArmTexture, &ArmSheet, Frame, 1};
            break;
        default:
            return;
    }
    if (HitFlash > 0.0f) s.Cell.Row += s.FlashRows;
    const fw::SpriteEffects flip = s.Flipped ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None;
    DrawFrame(batch, *s.Texture, *s.Sheet, at, s.Cell, {.Effects = flip, .Depth = Depth});

    deepwardendraw::Muzzle m;
    if (Frame < deepwardendraw::MuzzleFlashFrom || !deepwardendraw::DMuzzle(*this, m)) return;
    int c = Frame - deepwardendraw::MuzzleFlashFrom;
    if (IsAction(DeepWardenAction::FanUp)) c += fw::Trunc(FrameTimer) / deepwardendraw::MuzzleFlashStepMs;
    DrawFrame(batch, FlashTexture, MuzzleFlashSheet, m.At, c,
              {.Rotation = m.Rotation,
               .Effects = m.Mirrored ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None,
               .Depth = Depth + 2.0f});
}

// The shimmer while it vanishes or appears; the ring's flickering halo; the thruster on the third
// frame of a fan.
void DeepWarden::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    const fw::Vector2 at(static_cast<float>(fw::Trunc(Position.X)), static_cast<float>(fw::Trunc(Position.Y)));
    const fw::Color white = fw::Color::White();
    if (IsAction(DeepWardenAction::Appear) || IsAction(DeepWardenAction::Vanish)) {
        for (const auto* glow : {&renderer.DeepWardenGlowA, &renderer.DeepWardenGlowB})
            DrawFrame(batch, *glow, WarpSheet, at, Frame, {.Colour = white, .Depth = 1.0f});
        return;
    }
    if (IsAction(DeepWardenAction::Ring)) {
        if (GameState::SharedRandom.Next(10) < 6)
            DrawFrame(batch, renderer.DeepWardenGlowC, RingGlowSheet, at, Frame, {.Colour = white, .Depth = 1.0f});
        return;
    }
    deepwardendraw::Muzzle m;
    if (Frame != deepwardendraw::MuzzleFlashFrom || !deepwardendraw::DMuzzle(*this, m)) return;
    const bool left = IsAction(DeepWardenAction::FanForward) && !m.Mirrored;
    DrawFrame(batch, renderer.DeepWardenThrusterGlow, ThrusterGlowSheet, m.At, 0,
              {.Colour = white,
               .Rotation = m.Rotation,
               .Effects = m.Mirrored ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None,
               .Depth = left ? Depth + 2.0f : 1.0f});
}

}  // namespace game
