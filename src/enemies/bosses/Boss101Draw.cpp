// Drawing the warden: one frame of the running action's sheet (the white copy while it flashes), the
// fans' muzzle flash, and in the glow layer its shimmer, the ring's halo and the thruster.
#include <cmath>
#include <numbers>

#include "combat/EffectSupport.h"
#include "enemies/bosses/Boss101.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "shell/MainGame.h"

namespace game {

namespace Boss101DrawFile {
namespace {

constexpr float kDScale = 4.0f;
constexpr int kDBody = 32;
constexpr int kDFlashRows = 192;  // the body's white copy, six rows lower
constexpr int kDWarp = 48;
constexpr int kDSlamWidth = 54;
constexpr int kDSlamHeight = 33;
constexpr int kDRing = 80;
constexpr int kDGlowRing = 50;
constexpr int kDFlashWidth = 21;
constexpr int kDFlashHeight = 28;
constexpr int kDFlashFrom = 3;  // the muzzle flash shows from this frame of a fan
constexpr int kDFlashStepMs = 40;
// Pi over 2 is 90 degrees, which stands the sideways flash picture upright for the vertical fans.
constexpr float kDHalfTurn = std::numbers::pi_v<float> / 2.0f;

struct B101Sheet {
    // Holds the address of a boss member, so a sheet is only good while that boss exists; Draw
    // fills one per call and drops it.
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

// Returns true only while a fan runs; otherwise m stays untouched. The flash picture points left
// and its origin is on the left edge, so for the up, down and left fans At is the far tip, not the
// muzzle.
bool DMuzzle(const Boss101& b, B101Muzzle& m) {
    const int x = fx::Trunc(b.Position.X);
    const int y = fx::Trunc(b.Position.Y);
    if (b.IsAction(Boss101Action::FanUp)) {
        m = {fw::Vector2(static_cast<float>(x + 24), static_cast<float>(y - 104)), kDHalfTurn, false};
    } else if (b.IsAction(Boss101Action::FanDown)) {
        m = {fw::Vector2(static_cast<float>(x - 24), static_cast<float>(y + 112)), -kDHalfTurn, false};
    } else if (b.IsAction(Boss101Action::FanForward)) {
        const bool right = b.Facing == 1;
        // The flash is 21 * 4 = 84 wide. Facing left it covers x - 124 to x - 40; mirrored to the
        // right it covers x + 40 to x + 124, so the gap to the body is 40 either way.
        m = {fw::Vector2(static_cast<float>(right ? x + 40 : x - 124), static_cast<float>(y + 4)), 0.0f, right};
    } else {
        return false;
    }
    return true;
}

}  // namespace
}  // namespace Boss101DrawFile

void Boss101::Draw(fw::SpriteBatch& batch) {
    using namespace Boss101DrawFile;
    // Cut to whole pixels just as in DMuzzle, so the body and its flash can't shift against each
    // other.
    const fw::Vector2 at(static_cast<float>(fx::Trunc(Position.X)), static_cast<float>(fx::Trunc(Position.Y)));
    const fw::Vector2 bodyOrigin(16.0f, 21.0f);
    B101Sheet s;
    switch (static_cast<Boss101Action>(CurrentAction)) {
        case Boss101Action::Rest:
            // Rest takes its sheet row from Row, while the next group uses the action's own
            // number.
            s = {&Texture, {Frame * kDBody, Row * kDBody, kDBody, kDBody}, kDFlashRows, bodyOrigin};
            break;
        case Boss101Action::Hop:
        case Boss101Action::FanDown:
        case Boss101Action::FanUp:
        case Boss101Action::FanForward:
        case Boss101Action::WindUp: {
            // The hop and the vertical fans are drawn unmirrored whatever Flip says.
            const bool mirrored = IsAction(Boss101Action::FanForward) || IsAction(Boss101Action::WindUp);
            // CurrentAction doubles as the sheet row, so renumbering these actions in the enum
            // would change which pictures they show.
            s = {&Texture,
                 {Frame * kDBody, CurrentAction * kDBody, kDBody, kDBody},
                 kDFlashRows,
                 bodyOrigin,
                 mirrored && Flip == fw::SpriteEffects::FlipHorizontally};
            break;
        }
        case Boss101Action::Vanish:
        case Boss101Action::Appear:
            s = {&WarpTexture, {Frame * kDWarp, 0, kDWarp, kDWarp}, 0, {24.0f, 24.0f}};
            break;
        case Boss101Action::Slam:
            s = {&SlamTexture, {Frame * kDSlamWidth, 0, kDSlamWidth, kDSlamHeight}, kDSlamHeight, {26.0f, 25.0f}};
            break;
        case Boss101Action::Ring:
            s = {&RingTexture, {Frame * kDRing, 0, kDRing, kDRing}, kDRing, {40.0f, 40.0f}};
            break;
        case Boss101Action::Arm:
            s = {&ArmTexture, {Frame * kDBody, 0, kDBody, kDBody}, kDBody, bodyOrigin};
            break;
        default:
            // An action without a sheet draws nothing, and its muzzle flash is skipped as well.
            return;
    }
    // For example, Rest with Row 2 moves from source Y 64 to 64 + 192 = 256. The warp sheet has
    // offset 0, so a hit leaves it unchanged.
    if (HitFlash > 0.0f) s.Source.Y += s.FlashOffset;
    const fw::SpriteEffects flip = s.Flipped ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None;
    batch.Draw(*s.Texture, at, s.Source, fw::Color::White(), 0.0f, s.Origin, kDScale, flip, Depth);

    B101Muzzle m;
    if (Frame < kDFlashFrom || !DMuzzle(*this, m)) return;
    int c = Frame - kDFlashFrom;
    // The upward fan also steps the flash by time within a frame: at frame 3 with 85 ms on
    // FrameTimer, c is 0 + 85 / 40 = 2.
    if (IsAction(Boss101Action::FanUp)) c += fx::Trunc(FrameTimer) / kDFlashStepMs;
    batch.Draw(FlashTexture, m.At, fw::Rectangle(c * kDFlashWidth, 0, kDFlashWidth, kDFlashHeight), fw::Color::White(),
               m.Rotation, fw::Vector2(0.0f, 14.0f), kDScale,
               m.Mirrored ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None, Depth + 2.0f);
}

// The shimmer while it vanishes or appears; the ring's flickering halo; the thruster on the third
// frame of a fan.
void Boss101::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    using namespace Boss101DrawFile;
    const fw::Vector2 at(static_cast<float>(fx::Trunc(Position.X)), static_cast<float>(fx::Trunc(Position.Y)));
    const fw::Color white = fw::Color::White();
    if (IsAction(Boss101Action::Appear) || IsAction(Boss101Action::Vanish)) {
        // The glow sheets use the warp sheet's 48-pixel grid, so the same frame and origin keep
        // the shimmer on the body.
        const fw::Rectangle source(Frame * kDWarp, 0, kDWarp, kDWarp);
        for (const auto* glow : {&renderer.Boss101GlowA, &renderer.Boss101GlowB})
            batch.Draw(*glow, at, source, white, 0.0f, fw::Vector2(24.0f, 24.0f), kDScale, fw::SpriteEffects::None,
                       1.0f);
        return;
    }
    if (IsAction(Boss101Action::Ring)) {
        // Passes in about six calls of ten, which makes the flicker. The number comes from the
        // shared generator, so drawing also advances the sequence that other users draw from.
        if (MainGame::SharedRandom.Next(10) < 6)
            batch.Draw(renderer.Boss101GlowC, at, fw::Rectangle(Frame * kDGlowRing, 0, kDGlowRing, kDGlowRing), white,
                       0.0f, fw::Vector2(25.0f, 25.0f), kDScale, fw::SpriteEffects::None, 1.0f);
        return;
    }
    B101Muzzle m;
    if (Frame != kDFlashFrom || !DMuzzle(*this, m)) return;
    // Mirrored is false for the vertical fans too, so the action must be tested to single out the
    // fan facing left.
    const bool left = IsAction(Boss101Action::FanForward) && !m.Mirrored;
    batch.Draw(renderer.Boss101ThrusterGlow, m.At, std::nullopt, white, m.Rotation, fw::Vector2(0.0f, 10.0f), kDScale,
               m.Mirrored ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None, left ? Depth + 2.0f : 1.0f);
}

}  // namespace game
