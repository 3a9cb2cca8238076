/*
 * Gives out pickups when the player bumps the block from below, and acts as a solid block
 * throughout. The single counter Releases drives it all: Release tests and raises it, Update
 * carries it on to the next multiple of ten, and Draw reads its remainder for the bounce. At Spent
 * the counter stops and the block keeps one fixed frame.
 */
#include "objects/structures/PickupBlock.h"

#include <cmath>
#include <memory>

#include "combat/Pickup.h"
#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "objects/SolidBlockContact.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

PickupBlock::PickupBlock(fw::Vector2 position) {
    Kind = kind::KindCrumblingBlock;
    Position = position;
    Size = fw::Vector2(SolidBlockContact::BlockSize, SolidBlockContact::BlockSize);
    Depth = RandomDepth(65.0, 1000, 100.0);
    Texture = LoadSheet(asset::AssetPickupBlock);
}

void PickupBlock::OnTouch(const std::string& axis) {
    if (!Alive) return;
    const Player* p = GameState::PlayerInstance.get();
    // Y grows downwards, so a larger Y means the player is below. The test comes before Apply so
    // that it sees his position before the contact is resolved.
    if (p && axis == Player::AxisVertical && p->Position.Y > Position.Y) Release();
    SolidBlockContact::Variant v;
    v.BumpSpeedLimit = -9.0f;
    SolidBlockContact::Apply(axis, Position, v);
}

// Pops one pickup out of the middle of the top edge when charged.
void PickupBlock::Release() {
    // Releases only ever grows by whole ones, so the exact float comparison holds. It succeeds at
    // 10, 20 and so on up to 90, which makes nine pickups.
    if (std::fmod(Releases, ReleaseStep) != 0.0f || !(Releases < Spent)) return;
    Releases += 1.0f;
    fw::Random& r = GameState::SharedRandom;
    // Drawing each number in its own statement fixes their order in the shared random sequence; as
    // arguments of one call their order would be unspecified.
    const float vx = static_cast<float>(r.Next(-9, 9));
    const float vy = static_cast<float>(r.Next(-6, -4));
    const int size = r.Next(1, 3);
    const int item = r.Next(0, 8);
    GameState::Pickups.push_back(
        std::make_shared<Pickup>(Position + fw::Vector2(32.0f, 0.0f), fw::Vector2(vx, vy), size, item));
}

void PickupBlock::Update(const fw::GameTime& gameTime) {
    // A release at 10 leaves 11, and nine updates bring it to 20, ready again.
    if (static_cast<int>(Releases) % static_cast<int>(ReleaseStep) != 0) Releases += 1.0f;
    if (Releases >= Spent) {
        Show(Clock(), SpentFrame);
        return;
    }
    Advance(Clock(), BodySheet, FrameMs(gameTime));
}

void PickupBlock::Draw(fw::SpriteBatch& batch) {
    if (!Alive || !Texture) return;
    // The bounce after a release: up 4 for two frames, then up 8 for two.
    const float f = std::fmod(Releases, ReleaseStep);
    float lift = 0.0f;
    if (f == 1.0f || f == 2.0f) lift = 4.0f;
    if (f == 3.0f || f == 4.0f) lift = 8.0f;
    DrawFrame(batch, Texture, BodySheet, Position - fw::Vector2(0.0f, lift), Frame, {.Depth = Depth});
}

void PickupBlock::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    if (!Texture) return;
    DrawFrame(batch, Texture, BodySheet, at, Frame, {.Depth = Depth});
}

}  // namespace game
