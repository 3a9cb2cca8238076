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
namespace rotating_platform {
const fw::Vector2 OrbitSize{192.0f, 16.0f};
const fw::Vector2 OrbitSpeed{0.5f, 1.0f};  // speed factor, degrees per frame at factor 1
constexpr int OrbitFeetOffset = 56;
constexpr int OrbitFeetHeight = 12;
constexpr int OrbitStripHeight = 16;
constexpr float OrbitStandingSink = 4.0f;  // he sinks back into the strip so the landing repeats
constexpr float OrbitFallTerm = 2.0f;
constexpr int OrbitStandAbove = 63;
constexpr float OrbitHubShift = 96.0f;  // the hub and chain hang from the platform's middle
const fw::Vector2 OrbitBurstShift{64.0f, 0.0f};
constexpr float OrbitLinkSpacing = 20.0f;
constexpr float OrbitFirstLink = 45.0f;
constexpr float OrbitLinksPerStep = 1.6f;
constexpr float OrbitWarningShift = 62.0f;
constexpr float OrbitWarningDepth = 80.1f;
constexpr int OrbitWarningBlinkMs = 100;

// Its pictures: the platform's frames from their corners, the chain's links and the hub's frames
// about their centres, the charge warning's blink standing on its bottom corner, and for the editor a
// corner of the platform's sheet about its centre.
constexpr SpriteSheet OrbitPlatformSheet{.FrameWidth = 48, .FrameHeight = 18};
constexpr SpriteSheet OrbitLinkSheet{.FrameWidth = 7, .FrameHeight = 7, .Origin = {3.5f, 3.5f}};
// The hub's frames turn while it orbits (the platform's frame is half the hub's).
constexpr SpriteSheet OrbitHubSheet{
    .FrameWidth = 40, .FrameHeight = 38, .Origin = {20.0f, 19.0f}, .Animation = {.FrameMs = 100.0f, .Last = 3}};
constexpr SpriteSheet OrbitWarningSheet{.FrameWidth = 16, .FrameHeight = 17, .Origin = {0.0f, 17.0f}};
constexpr SpriteSheet OrbitPreviewSheet{.FrameWidth = 14, .FrameHeight = 14, .Origin = {7.0f, 7.0f}};
}  // namespace rotating_platform
}  // namespace

RotatingPlatform::RotatingPlatform(fw::Vector2 position) {
    Kind = kind::KindRotatingPlatform;
    Position = position;
    Centre = position;
    Parameter = rotating_platform::OrbitSpeed;
    Size = rotating_platform::OrbitSize;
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
    Advance(Clock(), rotating_platform::OrbitHubSheet,
            Parameter.X != 0.0f ? ms : 0);  // stands still while it does not turn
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
    GameState::TimedEffects.push_back(std::make_shared<BurstEffect>(Position + rotating_platform::OrbitBurstShift));
}

void RotatingPlatform::OnTouch(const std::string& axis) {
    Player* p = GameState::PlayerInstance.get();
    if (!p || axis != Player::AxisVertical || p->Velocity.Y <= RiseLimit || p->Boosting) return;
    const fw::Rectangle feet(fw::Trunc(p->Position.X) + 8,
                             fw::Trunc(p->Position.Y) + rotating_platform::OrbitFeetOffset, 48,
                             rotating_platform::OrbitFeetHeight);
    const fw::Rectangle strip(fw::Trunc(Position.X), fw::Trunc(Position.Y), fw::Trunc(Size.X),
                              rotating_platform::OrbitStripHeight);
    if (!feet.Intersects(strip)) return;
    if (StandTimer == 0) RiderOffset = fw::Trunc(Position.X) - fw::Trunc(p->Position.X);
    p->OnGround = true;
    p->DoubleJumpUsed = false;
    p->Velocity.Y = rotating_platform::OrbitStandingSink;
    p->FallTerm = rotating_platform::OrbitFallTerm;
    p->Position.Y = static_cast<float>(fw::Trunc(Position.Y) - rotating_platform::OrbitStandAbove);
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
    const fw::Vector2 hub = Centre + fw::Vector2(rotating_platform::OrbitHubShift, 0.0f);
    for (int i = 0; static_cast<float>(i) < rotating_platform::OrbitLinksPerStep * static_cast<float>(RadiusSteps); ++i)
        DrawFrame(
            batch, ChainTexture, rotating_platform::OrbitLinkSheet,
            hub + d * (rotating_platform::OrbitLinkSpacing * static_cast<float>(i) + rotating_platform::OrbitFirstLink),
            0, {.Depth = Depth - 5.0f + static_cast<float>(i) / 10.0f});
    const fw::Vector2 drawn =
        Centre + fw::Vector2(static_cast<float>(fw::Trunc(d.X * r)), static_cast<float>(fw::Trunc(d.Y * r - Lift)));
    DrawFrame(batch, Texture, rotating_platform::OrbitPlatformSheet, drawn, Frame / 2, {.Depth = Depth});
    DrawFrame(batch, HubTexture, rotating_platform::OrbitHubSheet,
              fw::Vector2(static_cast<float>(fw::Trunc(Centre.X) + fw::Trunc(rotating_platform::OrbitHubShift)),
                          static_cast<float>(fw::Trunc(Centre.Y))),
              Frame, {.Depth = Depth - 1.0f});
    if (ChargeTimer > 1)
        DrawFrame(batch, WarningTexture, rotating_platform::OrbitWarningSheet,
                  drawn + fw::Vector2(rotating_platform::OrbitWarningShift, 0.0f),
                  (ChargeTimer / rotating_platform::OrbitWarningBlinkMs) % 2,
                  {.Depth = rotating_platform::OrbitWarningDepth});
}

void RotatingPlatform::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, rotating_platform::OrbitPreviewSheet, at, Frame, {.Depth = Depth});
}

namespace {
namespace rotating_platform {
constexpr float RateStep = 0.1f;
constexpr float OrbitAngleStep = 5.0f, OrbitAngleStepShift = 60.0f;
constexpr float AngleGrid = 5.0f;           // a start angle stays on whole multiples of 5 degrees
constexpr float LastAngle = 355.0f;         // below 0 wraps here
constexpr float OrbitWrapDegrees = 359.0f;  // above this wraps to 0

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
}  // namespace rotating_platform
}  // namespace

const ObjectPropertyList& RotatingPlatform::FileProperties() {
    using namespace key;
    static const ObjectPropertyList Properties = [] {
        ObjectPropertyList list{{
            objectfile::KeptVector(objectfile::VectorKept::X)
                .Pressed(fw::Keys::R, edit::Negate())
                .Shows(panel::Line1, "Turn: "),
            objectfile::KeptVector(objectfile::VectorKept::Y)
                .Held(fw::Keys::T, rotating_platform::RateKeys)
                .Shows(panel::Line2, "Rate: "),
            ObjectProperty::Of(&RotatingPlatform::RadiusSteps)
                .File(KeyRotLength, Stored::Int, 0, objectfile::MaxLinks)
                .Held(fw::Keys::E, rotating_platform::OrbitArmKeys)
                .Shows(panel::Line3, "Arm: "),
            ObjectProperty::Of(&RotatingPlatform::StartAngle)
                .File(KeyRotAngle, Stored::Whole)
                .ThenOnRead(rotating_platform::StandsAtStart)
                .Held(fw::Keys::W, rotating_platform::AngleKeys)
                .Shows(panel::Line4, "Start angle: "),
            ObjectProperty::Of(&RotatingPlatform::StartAngle).Shows(panel::Line5, "Angle at load: "),
            ObjectProperty::Of(&RotatingPlatform::Centre).Held(fw::Keys::Q, edit::NudgedPoint()),
        }};
        using K = fw::Keys;
        TryLettersInOrder(list.Values, {K::T, K::R, K::E, K::W, K::Q});
        return list;
    }();
    return Properties;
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
