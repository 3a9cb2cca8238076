#include "objects/structures/JetVentBase.h"

#include <algorithm>

#include "combat/Particle.h"
#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "objects/HazardHold.h"
#include "player/Player.h"
#include "shared/Camera.h"
#include "shared/GameState.h"
#include "shared/InputState.h"

namespace game {

namespace {
namespace jet_vent_base {
const fw::Vector2 Size{128.0f, 492.0f};
constexpr int EruptCueFrame = 3;
constexpr int DieDownCueFrame = 7;
constexpr int BlazeLoopStart = 5;
constexpr int BlazeLoopEnd = 6;
constexpr int LastFrame = 8;
// The frames by phase: an eruption runs up into its blaze loop; dying down runs on to the last
// frame, then the vent idles again.
constexpr SheetAnimation Plays[] = {
    JetVentBase::BaseSheet.Animation,
    JetVentBase::BaseSheet.Animation.Between(BlazeLoopStart, BlazeLoopEnd),
    JetVentBase::BaseSheet.Animation.Between(0, LastFrame),
};
// Contact: where the upright vent's base starts below its top, and the hanging vent's base ends.
constexpr float UprightBaseTop = 300.0f;
constexpr float HangingBaseBottom = 128.0f;
constexpr float SidewaysBaseDepth = 128.0f;
constexpr float LeftBaseStart = 364.0f;
constexpr float PlayerSize = 64.0f;
constexpr float BoxInset = 8.0f;
constexpr float BoxRight = 56.0f;   // the player's box ends this far right of his X
constexpr float HeadInset = 16.0f;  // the sideways column meets his box from here...
constexpr float FeetInset = 48.0f;  // ...to here below his top
constexpr float BumpSpeedLimit = -12.0f;
constexpr float StickPush = 0.4f;
// Particles: two chances in ten a frame, two flecks drifting up.
constexpr int ParticleChances = 10;
constexpr int ParticleAbove = 7;
const fw::Vector2 ParticleVelocity{0.0f, -2.0f};
constexpr int FadeMin = 222;
constexpr int FadeEnd = 255;
constexpr float ParticleDepthShift = 0.0456f;
const fw::Color LightBlue{173, 216, 230, 255};

struct Placement {
    fw::Vector2 Base;
    fw::Vector2 Column;
    float Rotation = 0.0f;
    fw::SpriteEffects Effects = fw::SpriteEffects::None;
};

bool PlacementOf(int orientation, Placement& out) {
    switch (orientation) {
        case 1:
            out = {{-24.0f, 364.0f}, {0.0f, 0.0f}, 0.0f, fw::SpriteEffects::None};
            return true;
        case 2:
            out = {{128.0f, -24.0f}, {492.0f, 0.0f}, fw::PiOver2, fw::SpriteEffects::None};
            return true;
        case 3:
            out = {{-24.0f, 0.0f}, {0.0f, 128.0f}, 0.0f, fw::SpriteEffects::FlipVertically};
            return true;
        case 4:
            out = {{364.0f, 152.0f}, {0.0f, 128.0f}, -fw::PiOver2, fw::SpriteEffects::None};
            return true;
        default:
            return false;
    }
}

// The vent's own test of the hazard: not while teleporting or powered up; a running hold restarts.
void HazardIfOpen(Player& p, fw::Vector2 soundAt) {
    if (p.TeleportPhase == 0 && p.PowerUpTimer <= 0) hazardhold::Start(p, soundAt);
}
bool HazardApplies(const Player& p) { return p.TeleportPhase == 0 && p.PowerUpTimer <= 0; }

// Standing on a rim of the base.
void Land(Player& p) {
    p.WallJumpLock = 0;
    p.OnGround = true;
    p.DoubleJumpUsed = false;
    p.Boosting = false;
    p.Velocity.Y = 0.0f;
    p.FallTerm = 1.0f;
}

// Out of the base sideways: one unit clear on the right, as the solid blocks on the left.
void SidePush(Player& p, float x, float width) {
    if (p.Position.X > x) {
        p.Position.X = x + width - 7.0f;
    } else {
        const bool holds = InputState::KeyDown(InputState::RightKey) ||
                           InputState::CurrentPadState.ThumbSticks.Left.X > StickPush || p.OnGround;
        p.Position.X = holds ? x - 56.0f : x - 57.0f;
    }
    p.Velocity.X = 0.0f;
}
}  // namespace jet_vent_base
}  // namespace

JetVentBase::JetVentBase(fw::Vector2 position, const char* kindName) {
    Kind = kindName;
    Position = position;
    Size = jet_vent_base::Size;
    Depth = RandomDepth(58.0, 100, 100.0);
    Texture = LoadSheet(asset::AssetJetVentBase);
    ColumnTexture = LoadSheet(asset::AssetJetVentColumn);
}

void JetVentBase::Update(const fw::GameTime& gameTime) {
    const float ms = static_cast<float>(FrameMs(gameTime));
    StepFrames(ms);
    StepPhaseClock(ms);
    EmitParticles();
}

// Idle loops 0 and 1; an eruption plays 2..4 and loops 5 and 6; dying down plays 7 and 8.
void JetVentBase::StepFrames(float ms) {
    const SheetStep step = Advance(Vent, jet_vent_base::Plays[std::clamp(Phase, PhaseIdle, PhaseDyingDown)], ms);
    if (!step) return;
    // Both vents erupt with the jet vent's cue, whose text is its kind name.
    if (Phase == PhaseErupting && Vent.Frame == jet_vent_base::EruptCueFrame)
        GameState::PlaySound(cue::CueVentErupt, Position);
    if (Phase == PhaseDyingDown && Vent.Frame == jet_vent_base::DieDownCueFrame)
        GameState::PlaySound(cue::CueVentDieDown, Position);
    if (Phase == PhaseDyingDown && step.Ended) Phase = PhaseIdle;
}

// Every vent uses the upright vent's offsets, whichever way it points.
void JetVentBase::EmitParticles() {
    fw::Random& random = GameState::SharedRandom;
    if (!(random.Next(jet_vent_base::ParticleChances) > jet_vent_base::ParticleAbove)) return;
    const int width = static_cast<int>(Size.X);
    const bool blazing = Vent.Frame == jet_vent_base::BlazeLoopStart || Vent.Frame == jet_vent_base::BlazeLoopEnd;
    const struct {
        fw::Color Tint;
        const char* Kind;
        fw::Vector2 Mouth;
    } flecks[] = {
        {fw::Color::White(), kind::KindParticleWhiteFleck,
         blazing ? fw::Vector2(50.0f, 30.0f) : fw::Vector2(40.0f, 364.0f)},
        {jet_vent_base::LightBlue, kind::KindParticleFleck,
         blazing ? fw::Vector2(50.0f, 30.0f) : fw::Vector2(40.0f, 354.0f)},
    };
    for (const auto& f : flecks) {
        const int r = random.Next(0, blazing ? width - 100 : width - 80);
        const int fade = random.Next(jet_vent_base::FadeMin, jet_vent_base::FadeEnd);
        const float depth =
            blazing ? Depth - jet_vent_base::ParticleDepthShift : Depth + jet_vent_base::ParticleDepthShift;
        GameState::Particles.push_back(std::make_shared<Particle>(
            Position + f.Mouth + fw::Vector2(static_cast<float>(r), 0.0f), jet_vent_base::ParticleVelocity, 1, 1,
            static_cast<float>(fade), f.Tint, 1, f.Kind, depth, 1));
    }
}

void JetVentBase::Draw(fw::SpriteBatch& batch) {
    jet_vent_base::Placement at;
    if (!jet_vent_base::PlacementOf(Orientation(), at)) return;
    const FrameLook turned{.Rotation = at.Rotation, .Effects = at.Effects, .Depth = Depth};
    DrawFrame(batch, Texture, BaseSheet, Position + at.Base, Vent.Frame, turned);
    DrawFrame(batch, ColumnTexture, ColumnSheet, Position + at.Column, Vent.Frame, turned);
}

// The editor shows every vent upright and blazing.
void JetVentBase::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, BaseSheet, at + fw::Vector2(-24.0f, 364.0f), 0, {.Depth = Depth});
    DrawFrame(batch, ColumnTexture, ColumnSheet, at, jet_vent_base::BlazeLoopStart, {.Depth = Depth});
}

void JetVentBase::OnTouch(const std::string& axis) {
    Player* p = GameState::PlayerInstance.get();
    if (!p || (axis != Player::AxisHorizontal && axis != Player::AxisVertical)) return;
    switch (Orientation()) {
        case 1:
            TouchUpOrDown(axis, *p, false);
            break;
        case 2:
            TouchSideways(axis, *p, false);
            break;
        case 3:
            TouchUpOrDown(axis, *p, true);
            break;
        case 4:
            TouchSideways(axis, *p, true);
            break;
        default:
            break;
    }
}

void JetVentBase::TouchUpOrDown(const std::string& axis, Player& p, bool hanging) {
    const float x = Position.X;
    const float y = Position.Y;
    // The base's face the player meets: its top on an upright vent, its bottom on a hanging one.
    const float baseFace = y + (hanging ? jet_vent_base::HangingBaseBottom : jet_vent_base::UprightBaseTop);
    const bool levelWithBase = hanging ? p.Position.Y < baseFace : p.Position.Y > baseFace;
    const bool atMouth =
        p.Position.X + jet_vent_base::BoxInset > x && p.Position.X + jet_vent_base::BoxRight < x + Size.X;
    if (axis == Player::AxisHorizontal) {
        if (levelWithBase)
            jet_vent_base::SidePush(p, x, Size.X);
        else if (Erupting() && atMouth)
            jet_vent_base::HazardIfOpen(p, Position);
        return;
    }
    if (!levelWithBase) return;
    const bool atRim =
        p.Position.X + jet_vent_base::BoxInset < x || p.Position.X + jet_vent_base::BoxRight > x + Size.X;
    if (atRim) {
        // Held against the base as if standing on it.
        p.Position.Y = baseFace;
        jet_vent_base::Land(p);
    } else if (jet_vent_base::HazardApplies(p)) {
        // Fully in the mouth: held there, whatever the vent is doing (at the upright vent's height).
        p.Position.Y = y + jet_vent_base::UprightBaseTop;
        hazardhold::Start(p, Position);
    }
}

// Pointing right the base is at the vent's left end; pointing left, at its right end.
void JetVentBase::TouchSideways(const std::string& axis, Player& p, bool baseOnRight) {
    const float x = Position.X;
    const float y = Position.Y;
    const bool inColumnSpan =
        p.Position.Y + jet_vent_base::FeetInset > y && p.Position.Y + jet_vent_base::HeadInset < y + Size.Y;
    if (axis == Player::AxisHorizontal) {
        // The base gives no side push; only a blazing column, with the player on its side of the base.
        const bool besideBase = baseOnRight
                                    ? p.Position.X + jet_vent_base::BoxRight < x + jet_vent_base::LeftBaseStart
                                    : p.Position.X + jet_vent_base::BoxInset > x + jet_vent_base::SidewaysBaseDepth;
        if (!besideBase || !Erupting()) return;
        // Pointing left the test is across the vent's width, as the upright one's.
        const bool inside = baseOnRight ? p.Position.X + jet_vent_base::BoxInset > x &&
                                              p.Position.X + jet_vent_base::BoxRight < x + Size.X
                                        : inColumnSpan;
        if (inside) jet_vent_base::HazardIfOpen(p, Position);
        return;
    }
    const bool overBase = baseOnRight ? p.Position.X + jet_vent_base::BoxRight > x + jet_vent_base::LeftBaseStart
                                      : p.Position.X + jet_vent_base::BoxInset < x + jet_vent_base::SidewaysBaseDepth;
    if (overBase) {
        if (p.Position.Y < y) {
            p.Position.Y = y - jet_vent_base::PlayerSize;
            jet_vent_base::Land(p);
        } else {
            p.Position.Y = y + Size.Y;
            p.Velocity.Y = std::max(p.Velocity.Y, jet_vent_base::BumpSpeedLimit);
        }
    } else if (Erupting() && inColumnSpan) {
        // The left-pointing vent sounds this one at the view's centre, so it is always heard.
        const fw::Vector2 soundAt =
            baseOnRight && GameState::CameraInstance ? GameState::CameraInstance->Position : Position;
        jet_vent_base::HazardIfOpen(p, soundAt);
    }
}

}  // namespace game
