#include "objects/features/MovingHazard.h"

#include <algorithm>
#include <cmath>

#include "combat/EffectSupport.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "objects/features/PropSupport.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace moving_hazard {
constexpr int ChainTestSpacing = 50;  // the chain is tested every 50 units, then at the end ball

// The chain shimmers: each link and the ball draw at 3 or 4, chosen anew every frame.
float ChainShimmerScale() { return static_cast<float>(GameState::SharedRandom.Next(3, 5)); }
}  // namespace moving_hazard
}  // namespace

MovingHazard::MovingHazard(fw::Vector2 position) {
    Kind = kind::KindMovingHazard;
    Texture = LoadSheet(asset::AssetChainHub);
    LinkTexture = LoadSheet(asset::AssetChainLink);
    EndTexture = LoadSheet(asset::AssetChainEnd);
    Position = position;
    Parameter = fw::Vector2(1.0f, 1.0f);  // X times Y is the turn per frame in degrees
    Size = fw::Vector2(64.0f, 64.0f);
    Depth = RandomDepth(64.0, 1000, 1000.0);
}

fw::Vector2 MovingHazard::AngleToVector(float radians) { return fw::Vector2(std::sin(radians), -std::cos(radians)); }

fw::Vector2 MovingHazard::Direction() const { return AngleToVector(Angle * fw::Pi / 180.0f); }

void MovingHazard::HurtAt(fw::Vector2 point, const fw::Rectangle& player) {
    LastPoint = point;
    const fw::Rectangle box(static_cast<int>(point.X) - 12, static_cast<int>(point.Y) - 12, 24, 24);
    if (box.Intersects(player))
        if (Player* p = GameState::PlayerInstance.get())
            p->TakeDamage(props::ContactDamage, 0, fw::Vector2(0.0f, 0.0f));
}

void MovingHazard::Update(const fw::GameTime& gameTime) {
    Advance(Clock(), HubSheet, FrameMs(gameTime));
    Angle += Parameter.Y * Parameter.X;
    const Player* p = GameState::PlayerInstance.get();
    if (!p) return;
    const fw::Rectangle bounds = p->Bounds();
    const fw::Vector2 d = Direction();
    for (int reach = moving_hazard::ChainTestSpacing; reach < Links * 30 + 45; reach += moving_hazard::ChainTestSpacing)
        HurtAt(Position + d * static_cast<float>(reach), bounds);
    HurtAt(Position + d * EndReach(), bounds);
}

void MovingHazard::Draw(fw::SpriteBatch& batch) {
    const fw::Vector2 d = Direction();
    DrawFrame(batch, Texture, HubSheet, Position, Frame, {.Depth = Depth});
    for (int i = 0; i < Links; ++i)
        DrawFrame(batch, LinkTexture, LinkSheet.WithScale(moving_hazard::ChainShimmerScale()),
                  Position + d * static_cast<float>(i * 30 + 45), Frame / 2, {.Depth = Depth});
    const fw::Vector2 end = d * EndReach();
    const fw::Vector2 ball(static_cast<float>(static_cast<int>(end.X)), static_cast<float>(static_cast<int>(end.Y)));
    DrawFrame(batch, EndTexture, EndSheet.WithScale(moving_hazard::ChainShimmerScale()), Position + ball, Frame / 2,
              {.Depth = Depth});
}

void MovingHazard::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, HubSheet.WithScale(moving_hazard::ChainShimmerScale()), at, Frame, {.Depth = Depth});
}

// A faint light on every link of the chain and on its end ball.
void MovingHazard::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    const fw::Vector2 d = GlowTextures::DirectionFromAngle(Angle * fw::Pi / 180.0f);
    const FrameLook faint{.Colour = fw::Color::White() * 0.3f, .Depth = 0.0f};
    for (int j = 0; j < Links; ++j)
        DrawFrame(batch, renderer.ChainLinkGlow, LinkGlowSheet, Position + d * (45.0f + 30.0f * static_cast<float>(j)),
                  0, faint);
    DrawFrame(batch, renderer.ChainEndGlow, EndGlowSheet, Position + d * (30.0f * static_cast<float>(Links) + 60.0f), 0,
              faint);
}

namespace {
namespace moving_hazard {

constexpr float TurnSpeedStep = 0.1f;

// T: Down slows the turn, else Up quickens it.
void TurnSpeedKeys(float& speed, const EditArrows& k) {
    if (k.Down)
        speed -= TurnSpeedStep;
    else if (k.Up)
        speed += TurnSpeedStep;
}

// E: Up adds a link, else Down takes one; the arm's links are walked one by one.
void ArmKeys(int& links, const EditArrows& k) {
    if (k.Up)
        ++links;
    else if (k.Down)
        --links;
    links = std::clamp(links, 0, objectfile::MaxLinks);
}

}  // namespace moving_hazard
}  // namespace

const ObjectPropertyList& MovingHazard::FileProperties() {
    static const ObjectPropertyList Properties = [] {
        ObjectPropertyList list{{
            // Every frame R is down, as the table has it: the sign after a press depends on its length.
            objectfile::KeptVector(objectfile::VectorKept::X)
                .Held(fw::Keys::R, edit::Negate())
                .Shows(panel::Line1, "Turn: "),
            objectfile::KeptVector(objectfile::VectorKept::Y)
                .Held(fw::Keys::T, moving_hazard::TurnSpeedKeys)
                .Shows(panel::Line2, "Turn speed: "),
            ObjectProperty::Of(&MovingHazard::Links)
                .File(key::KeyHazardSegments, Stored::Int, 0, objectfile::MaxLinks)
                .Held(fw::Keys::E, moving_hazard::ArmKeys)
                .Shows(panel::Line3, "Arm: "),
        }};
        using K = fw::Keys;
        TryLettersInOrder(list.Values, {K::T, K::R, K::E});
        return list;
    }();
    return Properties;
}

}  // namespace game
