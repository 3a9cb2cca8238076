#include "objects/structures/RotatingPlatform.h"

#include <algorithm>
#include <cmath>

#include "combat/BurstEffect.h"
#include "combat/EffectSupport.h"
#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "objects/LevelObjectList.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

namespace {
const fw::Vector2 kOrbitSize{192.0f, 16.0f};
const fw::Vector2 kOrbitSpeed{0.5f, 1.0f};  // speed factor, degrees per frame at factor 1
constexpr float kOrbitFrameMs = 100.0f;
constexpr int kOrbitFrames = 4;
constexpr int kOrbitFrameWidth = 48;
constexpr int kOrbitFrameHeight = 18;
constexpr int kOrbitFeetOffset = 56;
constexpr int kOrbitFeetHeight = 12;
constexpr int kOrbitStripHeight = 16;
constexpr float kOrbitStandingSink = 4.0f;  // he sinks back into the strip so the landing repeats
constexpr float kOrbitFallTerm = 2.0f;
constexpr int kOrbitStandAbove = 63;
constexpr float kOrbitHubShift = 96.0f;  // the hub and chain hang from the platform's middle
const fw::Vector2 kOrbitBurstShift{64.0f, 0.0f};
constexpr float kOrbitLinkSpacing = 20.0f;
constexpr float kOrbitFirstLink = 45.0f;
constexpr float kOrbitLinksPerStep = 1.6f;
constexpr int kOrbitLinkSize = 7;
constexpr int kOrbitHubWidth = 40;
constexpr int kOrbitHubHeight = 38;
constexpr int kOrbitWarningWidth = 16;
constexpr int kOrbitWarningHeight = 17;
constexpr float kOrbitWarningShift = 62.0f;
constexpr float kOrbitWarningDepth = 80.1f;
constexpr int kOrbitWarningBlinkMs = 100;
constexpr int kOrbitPreviewSize = 14;

void DrawOrbitSprite(fw::SpriteBatch& batch, const std::shared_ptr<fw::Texture2D>& texture, fw::Vector2 at,
                     const fw::Rectangle& source, fw::Vector2 origin, float depth) {
    batch.Draw(texture, at, source, fw::Color::White(), 0.0f, origin, 4.0f, fw::SpriteEffects::None, depth);
}
}  // namespace

RotatingPlatform::RotatingPlatform(fw::Vector2 position) {
    Kind = kind::KindRotatingPlatform;
    Position = position;
    Centre = position;
    Parameter = kOrbitSpeed;
    Size = kOrbitSize;
    Depth = RandomDepth(64.0, 1000, 1000.0);
    Texture = LoadSheet(asset::AssetOrbitPlatform);
    ChainTexture = LoadSheet(asset::AssetOrbitChain);
    HubTexture = LoadSheet(asset::AssetOrbitHub);
    WarningTexture = LoadSheet(asset::AssetOrbitWarning);
}

fw::Vector2 RotatingPlatform::DirectionFromAngle(float radians) {
    return fw::Vector2(std::sin(radians), -std::cos(radians));
}

void RotatingPlatform::Update(const fw::GameTime& gameTime) {
    const int ms = FrameMs(gameTime);
    if (Parameter.X != 0.0f) FrameTimer += static_cast<float>(ms);
    if (FrameTimer > kOrbitFrameMs) {
        FrameTimer = 0.0f;
        if (++Frame >= kOrbitFrames) Frame = 0;
    }
    if (StandTimer >= 1) --StandTimer;
    Angle += Parameter.Y * Parameter.X;
    Position = Centre + DirectionFromAngle(fw::ToRadians(Angle)) * Radius();
    Position.Y -= Lift;
    if (ChargeTimer >= 1) {
        ChargeTimer -= ms;
        if (ChargeTimer < 1) Burst();
    }
}

void RotatingPlatform::Burst() {
    ChargeTimer = 0;
    GameState::PlaySound(cue::CueOrbitBurst, Position);
    GameState::TimedEffects.push_back(std::make_shared<BurstEffect>(Position + kOrbitBurstShift));
}

void RotatingPlatform::OnTouch(const std::string& axis) {
    Player* p = GameState::PlayerInstance.get();
    if (!p || axis != Player::AxisVertical || p->Velocity.Y <= RiseLimit || p->Boosting) return;
    const fw::Rectangle feet(fw::Trunc(p->Position.X) + 8, fw::Trunc(p->Position.Y) + kOrbitFeetOffset, 48,
                             kOrbitFeetHeight);
    const fw::Rectangle strip(fw::Trunc(Position.X), fw::Trunc(Position.Y), fw::Trunc(Size.X), kOrbitStripHeight);
    if (!feet.Intersects(strip)) return;
    if (StandTimer == 0) RiderOffset = fw::Trunc(Position.X) - fw::Trunc(p->Position.X);
    p->OnGround = true;
    p->DoubleJumpUsed = false;
    p->Velocity.Y = kOrbitStandingSink;
    p->FallTerm = kOrbitFallTerm;
    p->Position.Y = static_cast<float>(fw::Trunc(Position.Y) - kOrbitStandAbove);
    // Standing still he keeps his place on it as it swings; walking he picks a new one.
    if (p->Velocity.X == 0.0f)
        p->Position.X = Position.X - static_cast<float>(RiderOffset);
    else
        RiderOffset = fw::Trunc(Position.X) - fw::Trunc(p->Position.X);
    StandTimer = StandFrames;
    if (ChargeTimer >= 1) Burst();
}

void RotatingPlatform::Draw(fw::SpriteBatch& batch) {
    const fw::Vector2 d = DirectionFromAngle(fw::ToRadians(Angle));
    const float r = Radius();
    const fw::Vector2 hub = Centre + fw::Vector2(kOrbitHubShift, 0.0f);
    const fw::Vector2 linkOrigin(kOrbitLinkSize / 2.0f, kOrbitLinkSize / 2.0f);
    for (int i = 0; static_cast<float>(i) < kOrbitLinksPerStep * static_cast<float>(RadiusSteps); ++i)
        DrawOrbitSprite(batch, ChainTexture, hub + d * (kOrbitLinkSpacing * static_cast<float>(i) + kOrbitFirstLink),
                        fw::Rectangle(0, 0, kOrbitLinkSize, kOrbitLinkSize), linkOrigin,
                        Depth - 5.0f + static_cast<float>(i) / 10.0f);
    const fw::Vector2 drawn =
        Centre + fw::Vector2(static_cast<float>(fw::Trunc(d.X * r)), static_cast<float>(fw::Trunc(d.Y * r - Lift)));
    DrawOrbitSprite(batch, Texture, drawn,
                    fw::Rectangle(kOrbitFrameWidth * (Frame / 2), 0, kOrbitFrameWidth, kOrbitFrameHeight),
                    fw::Vector2(0.0f, 0.0f), Depth);
    DrawOrbitSprite(batch, HubTexture,
                    fw::Vector2(static_cast<float>(fw::Trunc(Centre.X) + fw::Trunc(kOrbitHubShift)),
                                static_cast<float>(fw::Trunc(Centre.Y))),
                    fw::Rectangle(kOrbitHubWidth * Frame, 0, kOrbitHubWidth, kOrbitHubHeight),
                    fw::Vector2(kOrbitHubWidth / 2.0f, kOrbitHubHeight / 2.0f), Depth - 1.0f);
    if (ChargeTimer > 1)
        DrawOrbitSprite(batch, WarningTexture, drawn + fw::Vector2(kOrbitWarningShift, 0.0f),
                        fw::Rectangle(kOrbitWarningWidth * ((ChargeTimer / kOrbitWarningBlinkMs) % 2), 0,
                                      kOrbitWarningWidth, kOrbitWarningHeight),
                        fw::Vector2(0.0f, static_cast<float>(kOrbitWarningHeight)), kOrbitWarningDepth);
}

void RotatingPlatform::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawOrbitSprite(batch, Texture, at,
                    fw::Rectangle(kOrbitPreviewSize * Frame, 0, kOrbitPreviewSize, kOrbitPreviewSize),
                    fw::Vector2(kOrbitPreviewSize / 2.0f, kOrbitPreviewSize / 2.0f), Depth);
}

namespace {
constexpr float RateStep = 0.1f;
constexpr float OrbitAngleStep = 5.0f, OrbitAngleStepShift = 60.0f;
constexpr float AngleGrid = 5.0f;           // a start angle stays on whole multiples of 5 degrees
constexpr float LastAngle = 355.0f;         // below 0 wraps here
constexpr float OrbitWrapDegrees = 359.0f;  // above this wraps to 0
constexpr float CentreStep = 4.0f, CentreStepShift = 64.0f;

// T: Down slows the turn, else Up speeds it.
void RateKeys(RotatingPlatform& p, const EditArrows& k) {
    if (k.Down)
        p.Parameter.Y -= RateStep;
    else if (k.Up)
        p.Parameter.Y += RateStep;
}

// E: Up lengthens the arm by a link, else Down shortens it; its links are drawn one by one.
void OrbitArmKeys(RotatingPlatform& p, const EditArrows& k) {
    if (k.Up)
        ++p.RadiusSteps;
    else if (k.Down)
        --p.RadiusSteps;
    p.RadiusSteps = std::clamp(p.RadiusSteps, 0, objectfile::MaxLinks);
}

// W: Up and Down turn the start angle by 5 degrees (60 with Shift) onto the 5 degree grid; it
// stays within a turn.
void AngleKeys(RotatingPlatform& p, const EditArrows& k) {
    const float step = k.Shift ? OrbitAngleStepShift : OrbitAngleStep;
    if (k.Up || k.Down) {
        p.StartAngle += k.Up ? step : -step;
        p.StartAngle = std::trunc(p.StartAngle / AngleGrid) * AngleGrid;
    }
    if (p.StartAngle > OrbitWrapDegrees) p.StartAngle = 0.0f;
    if (p.StartAngle < 0.0f) p.StartAngle = LastAngle;
}

// The file's start angle is where it stands when the level loads.
void StandsAtStart(RotatingPlatform& p, LevelFileContext&) { p.Angle = p.StartAngle; }
}  // namespace

const ObjectPropertyList& RotatingPlatform::FileProperties() {
    using namespace key;
    static const ObjectPropertyList properties = [] {
        ObjectPropertyList list{{
            objectfile::KeptVector(objectfile::VectorKept::X)
                .Pressed(fw::Keys::R, edit::Negate())
                .Shows(panel::Line1, "Turn: "),
            objectfile::KeptVector(objectfile::VectorKept::Y).Held(fw::Keys::T, RateKeys).Shows(panel::Line2, "Rate: "),
            ObjectProperty::Of(&RotatingPlatform::RadiusSteps)
                .File(KeyRotLength, Stored::Int, 0, objectfile::MaxLinks)
                .Held(fw::Keys::E, OrbitArmKeys)
                .Shows(panel::Line3, "Arm: "),
            ObjectProperty::Of(&RotatingPlatform::StartAngle)
                .File(KeyRotAngle, Stored::Whole)
                .ThenOnRead(StandsAtStart)
                .Held(fw::Keys::W, AngleKeys)
                .Shows(panel::Line4, "Start angle: "),
            ObjectProperty::Of(&RotatingPlatform::StartAngle).Shows(panel::Line5, "Angle at load: "),
            ObjectProperty::Of(&RotatingPlatform::Centre).Held(fw::Keys::Q, edit::Point(CentreStep, CentreStepShift)),
        }};
        using K = fw::Keys;
        TryLettersInOrder(list.Values, {K::T, K::R, K::E, K::W, K::Q});
        return list;
    }();
    return properties;
}

std::shared_ptr<LevelObject> RotatingPlatform::PlacedFromPreview(LevelObject& preview, fw::Vector2 at, Level& level,
                                                                 const EditArrows& keys) {
    constexpr float PivotShift = 96.0f;
    constexpr float FullTurn = 360.0f;
    int count = 1;
    for (int digit = 6; digit >= 2; --digit)
        if (keys.DigitHeld(digit)) count = digit;
    const fw::Vector2 pivot = at - fw::Vector2(PivotShift, 0.0f);
    for (int k = 1; k < count; ++k) {
        auto extra = std::make_shared<RotatingPlatform>(pivot);
        extra->Angle = extra->StartAngle = FullTurn / static_cast<float>(count) * static_cast<float>(k);
        preview.Depth -= static_cast<float>(GameState::SharedRandom.Next(10, 100)) / 100.0f;
        extra->Depth = preview.Depth;
        extra->InLevelFile = true;
        objectlist::Add(level, extra);
    }
    return std::make_shared<RotatingPlatform>(pivot);
}

}  // namespace game
