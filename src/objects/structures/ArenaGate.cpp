/*
 * Makes a tall gate that blocks the player and sets off bombs landing on its top. OnTouch settles
 * one axis at a time: the vertical pass stands him on top, the other puts him out at the left or
 * right. It and DetonateThrownObjects both measure from the gate's present Position, so they
 * follow it to whatever height it stands at.
 */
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
namespace arenagate {
const fw::Vector2 Size{176.0f, 400.0f};
const fw::Vector2 CapOffset{-8.0f, 0.0f};
const fw::Vector2 BodyOffset{0.0f, 56.0f};
constexpr float PlayerSize = 64.0f;
constexpr float RiseLimit = -12.0f;
constexpr float StickPush = 0.4f;
// The bombs' test: a 32-square around each bomb against a fixed tall box from the gate's top.
constexpr int BombHalf = 16;
constexpr int BombSquare = 32;
constexpr int DetonationHeight = 700;
constexpr float OnTopBand = 12.0f;
}  // namespace arenagate
}  // namespace

ArenaGate::ArenaGate(fw::Vector2 position) {
    Kind = kind::KindKeyProximityTall;
    Position = position;
    Size = arenagate::Size;
    Depth = RandomDepth(64.0, 100, 100.0);
    Texture = LoadSheet(asset::AssetArenaGateCap);
    BodyTexture = LoadSheet(asset::AssetArenaGateBody);
}

void ArenaGate::Update(const fw::GameTime& gameTime) { Advance(Clock(), CapSheet, FrameMs(gameTime)); }

// The blocks' side push with the gate's width, without their wall slide; the top lifts him on
// whatever his speed, and leaves his speed and fall term alone.
void ArenaGate::OnTouch(const std::string& axis) {
    Player* p = GameState::PlayerInstance.get();
    // Once its top is at LoweredY or further down, the gate no longer blocks him.
    if (!p || Position.Y >= LoweredY) return;
    if (axis == Player::AxisVertical) {
        if (p->Position.Y > Position.Y) {
            // With the gate's top at 500 he is put at 436, his feet exactly on it.
            p->Position.Y = Position.Y - arenagate::PlayerSize;
            p->OnGround = true;
        }
        return;
    }
    // Wall contact counts only in the air, without a boost, and not while he rises faster than 12
    // an update.
    const bool wallFlag = !p->OnGround && !p->Boosting && p->Velocity.Y > arenagate::RiseLimit;
    // Left corners are compared, not middles, so the right side is chosen as soon as his X passes
    // the gate's.
    if (p->Position.X > Position.X) {
        p->Position.X = Position.X + Size.X - 8.0f;
        p->Velocity.X = 0.0f;
        if (wallFlag) p->WallLeft = true;
        return;
    }
    if (wallFlag) p->WallRight = true;
    const bool pushing = p->OnGround || InputState::KeyDown(InputState::RightKey) ||
                         InputState::CurrentPadState.ThumbSticks.Left.X > arenagate::StickPush;
    // Grounded or pressing right, he overlaps the gate by 8 of his 64 units; drifting in the air,
    // by 7.
    p->Position.X = pushing ? Position.X - 56.0f : Position.X - 57.0f;
    p->Velocity.X = 0.0f;
}

void ArenaGate::DetonateThrownObjects() const {
    const fw::Rectangle gate(static_cast<int>(Position.X), static_cast<int>(Position.Y),
                             static_cast<int>(arenagate::Size.X), arenagate::DetonationHeight);
    for (size_t i = 0; i < GameState::ThrownObjects.size(); ++i) {
        // The copied pointer keeps the bomb alive through Detonate, and the size is read anew each
        // round in case the list changes.
        const std::shared_ptr<ThrownObject> bomb = GameState::ThrownObjects[i];
        const fw::Rectangle square(static_cast<int>(bomb->Position.X - arenagate::BombHalf),
                                   static_cast<int>(bomb->Position.Y - arenagate::BombHalf), arenagate::BombSquare,
                                   arenagate::BombSquare);
        // Both tests together leave a thin band: with the gate's top at 500, bombs at Y 485 to
        // just under 512 go off, those lower down its side do not.
        if (square.Intersects(gate) && bomb->Position.Y < Position.Y + arenagate::OnTopBand) bomb->Detonate();
    }
}

void ArenaGate::Draw(fw::SpriteBatch& batch) {
    // The two parts take their own depths; the Depth drawn in the constructor serves the preview.
    DrawFrame(batch, Texture, CapSheet, Position + arenagate::CapOffset, Frame, {.Depth = CapDepth});
    DrawFrame(batch, BodyTexture, BodySheet, Position + arenagate::BodyOffset, 0, {.Depth = BodyDepth});
}

void ArenaGate::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, CapSheet, at, 0, {.Depth = Depth});
}

}  // namespace game
