#include "objects/structures/ArenaGate.h"

#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "player/Player.h"
#include "player/ThrownObject.h"
#include "shared/GameState.h"
#include "shared/InputState.h"

namespace game {

namespace {
const fw::Vector2 ArenaGateSize{176.0f, 400.0f};
const fw::Vector2 ArenaGateCapOffset{-8.0f, 0.0f};
const fw::Vector2 ArenaGateBodyOffset{0.0f, 56.0f};
constexpr float ArenaGatePlayerSize = 64.0f;
constexpr float ArenaGateRiseLimit = -12.0f;
constexpr float ArenaGateStickPush = 0.4f;
// The bombs' test: a 32-square around each bomb against a fixed tall box from the gate's top.
constexpr int ArenaGateBombHalf = 16;
constexpr int ArenaGateBombSquare = 32;
constexpr int ArenaGateDetonationHeight = 700;
constexpr float ArenaGateOnTopBand = 12.0f;
}  // namespace

ArenaGate::ArenaGate(fw::Vector2 position) {
    Kind = kind::KindKeyProximityTall;
    Position = position;
    Size = ArenaGateSize;
    Depth = RandomDepth(64.0, 100, 100.0);
    Texture = LoadSheet(asset::AssetArenaGateCap);
    BodyTexture = LoadSheet(asset::AssetArenaGateBody);
}

void ArenaGate::Update(const fw::GameTime& gameTime) {
    FrameTimer += static_cast<float>(FrameMs(gameTime));
    if (FrameTimer > CapStepMs) {
        FrameTimer = 0.0f;
        if (++Frame > LastCapFrame) Frame = 0;
    }
}

// The blocks' side push with the gate's width, without their wall slide; the top lifts him on
// whatever his speed, and leaves his speed and fall term alone.
void ArenaGate::OnTouch(const std::string& axis) {
    Player* p = GameState::PlayerInstance.get();
    if (!p || Position.Y >= LoweredY) return;
    if (axis == Player::AxisVertical) {
        if (p->Position.Y > Position.Y) {
            p->Position.Y = Position.Y - ArenaGatePlayerSize;
            p->OnGround = true;
        }
        return;
    }
    const bool wallFlag = !p->OnGround && !p->Boosting && p->Velocity.Y > ArenaGateRiseLimit;
    if (p->Position.X > Position.X) {
        p->Position.X = Position.X + Size.X - 8.0f;
        p->Velocity.X = 0.0f;
        if (wallFlag) p->WallLeft = true;
        return;
    }
    if (wallFlag) p->WallRight = true;
    const bool pushing = p->OnGround || InputState::KeyDown(InputState::RightKey) ||
                         InputState::CurrentPadState.ThumbSticks.Left.X > ArenaGateStickPush;
    p->Position.X = pushing ? Position.X - 56.0f : Position.X - 57.0f;
    p->Velocity.X = 0.0f;
}

void ArenaGate::DetonateThrownObjects() const {
    const fw::Rectangle gate(static_cast<int>(Position.X), static_cast<int>(Position.Y),
                             static_cast<int>(ArenaGateSize.X), ArenaGateDetonationHeight);
    for (size_t i = 0; i < GameState::ThrownObjects.size(); ++i) {
        const std::shared_ptr<ThrownObject> bomb = GameState::ThrownObjects[i];
        const fw::Rectangle square(static_cast<int>(bomb->Position.X - ArenaGateBombHalf),
                                   static_cast<int>(bomb->Position.Y - ArenaGateBombHalf), ArenaGateBombSquare,
                                   ArenaGateBombSquare);
        if (square.Intersects(gate) && bomb->Position.Y < Position.Y + ArenaGateOnTopBand) bomb->Detonate();
    }
}

void ArenaGate::Draw(fw::SpriteBatch& batch) {
    DrawFrame(batch, Texture, CapSheet, Position + ArenaGateCapOffset, Frame, {.Depth = CapDepth});
    DrawFrame(batch, BodyTexture, BodySheet, Position + ArenaGateBodyOffset, 0, {.Depth = BodyDepth});
}

void ArenaGate::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, CapSheet, at, 0, {.Depth = Depth});
}

}  // namespace game
