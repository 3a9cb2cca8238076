#include "objects/structures/RotatingPlatform.h"

#include <cmath>
#include <numbers>

#include "combat/BurstEffect.h"
#include "fw/SpriteBatch.h"
#include "level/KindNames.h"
#include "player/Player.h"
#include "shell/AssetNames.h"
#include "shell/CueNames.h"
#include "shell/MainGame.h"

namespace game {

namespace {
const fw::Vector2 kOrbitSize{192.0f, 16.0f};
const fw::Vector2 kOrbitSpeed{0.5f, 1.0f};  // speed factor, degrees per frame at factor 1
constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;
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
constexpr float kChainLinkSpacing = 20.0f;
constexpr float kChainFirstLink = 45.0f;
constexpr float kChainLinksPerStep = 1.6f;
constexpr int kChainLinkSize = 7;
constexpr int kHubWidth = 40;
constexpr int kHubHeight = 38;
constexpr int kWarningWidth = 16;
constexpr int kWarningHeight = 17;
constexpr float kWarningShift = 62.0f;
constexpr float kWarningDepth = 80.1f;
constexpr int kWarningBlinkMs = 100;
constexpr int kPreviewSize = 14;

int Trunc(float v) { return static_cast<int>(v); }
void DrawSprite(fw::SpriteBatch& batch, const std::shared_ptr<fw::Texture2D>& texture, fw::Vector2 at,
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
    Position = Centre + DirectionFromAngle(Angle * kDegrees) * Radius();
    Position.Y -= Lift;
    if (ChargeTimer >= 1) {
        ChargeTimer -= ms;
        if (ChargeTimer < 1) Burst();
    }
}

void RotatingPlatform::Burst() {
    ChargeTimer = 0;
    MainGame::PlaySound(cue::CueOrbitBurst, Position);
    MainGame::TimedEffects.push_back(std::make_shared<BurstEffect>(Position + kOrbitBurstShift));
}

void RotatingPlatform::OnTouch(const std::string& axis) {
    Player* p = MainGame::PlayerInstance.get();
    if (!p || axis != Player::AxisVertical || p->Velocity.Y <= RiseLimit || p->Boosting) return;
    const fw::Rectangle feet(Trunc(p->Position.X) + 8, Trunc(p->Position.Y) + kOrbitFeetOffset, 48, kOrbitFeetHeight);
    const fw::Rectangle strip(Trunc(Position.X), Trunc(Position.Y), Trunc(Size.X), kOrbitStripHeight);
    if (!feet.Intersects(strip)) return;
    if (StandTimer == 0) RiderOffset = Trunc(Position.X) - Trunc(p->Position.X);
    p->OnGround = true;
    p->DoubleJumpUsed = false;
    p->Velocity.Y = kOrbitStandingSink;
    p->FallTerm = kOrbitFallTerm;
    p->Position.Y = static_cast<float>(Trunc(Position.Y) - kOrbitStandAbove);
    // Standing still he keeps his place on it as it swings; walking he picks a new one.
    if (p->Velocity.X == 0.0f)
        p->Position.X = Position.X - static_cast<float>(RiderOffset);
    else
        RiderOffset = Trunc(Position.X) - Trunc(p->Position.X);
    StandTimer = StandFrames;
    if (ChargeTimer >= 1) Burst();
}

void RotatingPlatform::Draw(fw::SpriteBatch& batch) {
    const fw::Vector2 d = DirectionFromAngle(Angle * kDegrees);
    const float r = Radius();
    const fw::Vector2 hub = Centre + fw::Vector2(kOrbitHubShift, 0.0f);
    const fw::Vector2 linkOrigin(kChainLinkSize / 2.0f, kChainLinkSize / 2.0f);
    for (int i = 0; static_cast<float>(i) < kChainLinksPerStep * static_cast<float>(RadiusSteps); ++i)
        DrawSprite(batch, ChainTexture, hub + d * (kChainLinkSpacing * static_cast<float>(i) + kChainFirstLink),
                   fw::Rectangle(0, 0, kChainLinkSize, kChainLinkSize), linkOrigin,
                   Depth - 5.0f + static_cast<float>(i) / 10.0f);
    const fw::Vector2 drawn = Centre + fw::Vector2(static_cast<float>(Trunc(d.X * r)),
                                                   static_cast<float>(Trunc(d.Y * r - Lift)));
    DrawSprite(batch, Texture, drawn, fw::Rectangle(kOrbitFrameWidth * (Frame / 2), 0, kOrbitFrameWidth, kOrbitFrameHeight),
               fw::Vector2(0.0f, 0.0f), Depth);
    DrawSprite(batch, HubTexture, fw::Vector2(static_cast<float>(Trunc(Centre.X) + Trunc(kOrbitHubShift)),
                                              static_cast<float>(Trunc(Centre.Y))),
               fw::Rectangle(kHubWidth * Frame, 0, kHubWidth, kHubHeight),
               fw::Vector2(kHubWidth / 2.0f, kHubHeight / 2.0f), Depth - 1.0f);
    if (ChargeTimer > 1)
        DrawSprite(batch, WarningTexture, drawn + fw::Vector2(kWarningShift, 0.0f),
                   fw::Rectangle(kWarningWidth * ((ChargeTimer / kWarningBlinkMs) % 2), 0, kWarningWidth, kWarningHeight),
                   fw::Vector2(0.0f, static_cast<float>(kWarningHeight)), kWarningDepth);
}

void RotatingPlatform::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawSprite(batch, Texture, at, fw::Rectangle(kPreviewSize * Frame, 0, kPreviewSize, kPreviewSize),
               fw::Vector2(kPreviewSize / 2.0f, kPreviewSize / 2.0f), Depth);
}

}  // namespace game
