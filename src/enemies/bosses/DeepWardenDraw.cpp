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

constexpr int BodyCellSize = 32;
constexpr int HitFlashRowOffset = 192;  // the body's white copy, six rows lower
constexpr int WarpCellSize = 48;
constexpr int SlamWidth = 54;
constexpr int SlamHeight = 33;
constexpr int RingCellSize = 80;
constexpr int GlowRingCellSize = 50;
constexpr int MuzzleFlashWidth = 21;
constexpr int MuzzleFlashHeight = 28;
constexpr int MuzzleFlashFrom = 3;  // the muzzle flash shows from this frame of a fan
constexpr int MuzzleFlashStepMs = 40;

struct WardenSheet {
    const std::shared_ptr<fw::Texture2D>* Texture = nullptr;
    fw::Rectangle Source;
    int FlashOffset = 0;  // 0: no white copy
    fw::Vector2 Origin;
    bool Flipped = false;
};

// The muzzle flash (and the thruster glow) of a fan: where, turned how far, mirrored or not.
struct WardenMuzzle {
    fw::Vector2 At;
    float Rotation = 0.0f;
    bool Mirrored = false;
};

bool DMuzzle(const DeepWarden& b, WardenMuzzle& m) {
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

}  // namespace

void DeepWarden::Draw(fw::SpriteBatch& batch) {
    const fw::Vector2 at(static_cast<float>(fw::Trunc(Position.X)), static_cast<float>(fw::Trunc(Position.Y)));
    const fw::Vector2 bodyOrigin(16.0f, 21.0f);
    WardenSheet s;
    switch (static_cast<DeepWardenAction>(CurrentAction)) {
        case DeepWardenAction::Rest:
            s = {&Texture,
                 {Frame * BodyCellSize, Row * BodyCellSize, BodyCellSize, BodyCellSize},
                 HitFlashRowOffset,
                 bodyOrigin};
            break;
        case DeepWardenAction::Hop:
        case DeepWardenAction::FanDown:
        case DeepWardenAction::FanUp:
        case DeepWardenAction::FanForward:
        case DeepWardenAction::WindUp: {
            const bool mirrored = IsAction(DeepWardenAction::FanForward) || IsAction(DeepWardenAction::WindUp);
            s = {&Texture,
                 {Frame * BodyCellSize, CurrentAction * BodyCellSize, BodyCellSize, BodyCellSize},
                 HitFlashRowOffset,
                 bodyOrigin,
                 mirrored && Flip == fw::SpriteEffects::FlipHorizontally};
            break;
        }
        case DeepWardenAction::Vanish:
        case DeepWardenAction::Appear:
            s = {&WarpTexture, {Frame * WarpCellSize, 0, WarpCellSize, WarpCellSize}, 0, {24.0f, 24.0f}};
            break;
        case DeepWardenAction::Slam:
            s = {&SlamTexture, {Frame * SlamWidth, 0, SlamWidth, SlamHeight}, SlamHeight, {26.0f, 25.0f}};
            break;
        case DeepWardenAction::Ring:
            s = {&RingTexture, {Frame * RingCellSize, 0, RingCellSize, RingCellSize}, RingCellSize, {40.0f, 40.0f}};
            break;
        case DeepWardenAction::Arm:
            s = {&ArmTexture, {Frame * BodyCellSize, 0, BodyCellSize, BodyCellSize}, BodyCellSize, bodyOrigin};
            break;
        default:
            return;
    }
    if (HitFlash > 0.0f) s.Source.Y += s.FlashOffset;
    const fw::SpriteEffects flip = s.Flipped ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None;
    batch.Draw(*s.Texture, at, s.Source, fw::Color::White(), 0.0f, s.Origin, Enemy::ArtScale, flip, Depth);

    WardenMuzzle m;
    if (Frame < MuzzleFlashFrom || !DMuzzle(*this, m)) return;
    int c = Frame - MuzzleFlashFrom;
    if (IsAction(DeepWardenAction::FanUp)) c += fw::Trunc(FrameTimer) / MuzzleFlashStepMs;
    batch.Draw(FlashTexture, m.At, fw::Rectangle(c * MuzzleFlashWidth, 0, MuzzleFlashWidth, MuzzleFlashHeight),
               fw::Color::White(), m.Rotation, fw::Vector2(0.0f, 14.0f), Enemy::ArtScale,
               m.Mirrored ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None, Depth + 2.0f);
}

// The shimmer while it vanishes or appears; the ring's flickering halo; the thruster on the third
// frame of a fan.
void DeepWarden::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    const fw::Vector2 at(static_cast<float>(fw::Trunc(Position.X)), static_cast<float>(fw::Trunc(Position.Y)));
    const fw::Color white = fw::Color::White();
    if (IsAction(DeepWardenAction::Appear) || IsAction(DeepWardenAction::Vanish)) {
        const fw::Rectangle source(Frame * WarpCellSize, 0, WarpCellSize, WarpCellSize);
        for (const auto* glow : {&renderer.DeepWardenGlowA, &renderer.DeepWardenGlowB})
            batch.Draw(*glow, at, source, white, 0.0f, fw::Vector2(24.0f, 24.0f), Enemy::ArtScale,
                       fw::SpriteEffects::None, 1.0f);
        return;
    }
    if (IsAction(DeepWardenAction::Ring)) {
        if (GameState::SharedRandom.Next(10) < 6)
            batch.Draw(renderer.DeepWardenGlowC, at,
                       fw::Rectangle(Frame * GlowRingCellSize, 0, GlowRingCellSize, GlowRingCellSize), white, 0.0f,
                       fw::Vector2(25.0f, 25.0f), Enemy::ArtScale, fw::SpriteEffects::None, 1.0f);
        return;
    }
    WardenMuzzle m;
    if (Frame != MuzzleFlashFrom || !DMuzzle(*this, m)) return;
    const bool left = IsAction(DeepWardenAction::FanForward) && !m.Mirrored;
    batch.Draw(renderer.DeepWardenThrusterGlow, m.At, std::nullopt, white, m.Rotation, fw::Vector2(0.0f, 10.0f),
               Enemy::ArtScale, m.Mirrored ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None,
               left ? Depth + 2.0f : 1.0f);
}

}  // namespace game
