/*
 * Plays a looping animation until ReactToShot finds a live prop under a shot's box. The break
 * throws pickups from the prop itself and debris from around the shot, then ends both prop and
 * shot by clearing their Alive flags. A cleared flag stops the prop's animation, drawing and later
 * breaks.
 */
#include "objects/features/LoopingProp.h"

#include "combat/ImpactEffect.h"
#include "combat/Pickup.h"
#include "combat/Projectile.h"
#include "combat/TumblingDebris.h"
#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace looping_prop {

constexpr int LootPickups = 3;
constexpr int LootPickupKind = 4;

// Width and height of a debris piece, with the kind handed to TumblingDebris.
struct LootPiece {
    int Width;
    int Height;
    int Kind;
};
constexpr LootPiece LootPieces[] = {{24, 32, 70}, {24, 24, 71}, {28, 20, 72}};

// Whole numbers from low up to but not including high: LootNext(-9, 9) gives -9 to 8.
float LootNext(int low, int high) { return static_cast<float>(GameState::SharedRandom.Next(low, high)); }

}  // namespace looping_prop
}  // namespace

LoopingProp::LoopingProp(fw::Vector2 position) {
    Kind = kind::KindLoopingProp;
    Texture = LoadSheet(asset::AssetLoopingProp);
    Position = position;
    Size = fw::Vector2(40.0f, 56.0f);
    Depth = RandomDepth(65.0, 1000, 1000.0);
}

void LoopingProp::Update(const fw::GameTime& gameTime) {
    if (!Alive) return;
    Advance(Clock(), BodySheet, FrameMs(gameTime));
}

void LoopingProp::Draw(fw::SpriteBatch& batch) {
    if (Alive) DrawPreview(batch, Position);
}

void LoopingProp::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, BodySheet, at, Frame, {.Depth = Depth});
}

ShotScan LoopingProp::ReactToShot(Projectile& shot, const fw::Rectangle& shotBox) {
    // A prop broken by an earlier shot this frame is still listed until the frame ends: it breaks once.
    if (!Alive || !shotBox.Intersects(ContactBox())) return ShotScan::Continue;
    for (int i = 0; i < looping_prop::LootPickups; ++i) {
        // Separate statements fix the order of the random draws; inside one argument list C++
        // would leave it open.
        const float vx = looping_prop::LootNext(-9, 9);
        const float vy = looping_prop::LootNext(-6, -3);
        const int size = GameState::SharedRandom.Next(1, 3);
        GameState::Pickups.push_back(std::make_shared<Pickup>(Position + fw::Vector2(20.0f, 32.0f), fw::Vector2(vx, vy),
                                                              size, looping_prop::LootPickupKind));
    }
    for (const looping_prop::LootPiece& piece : looping_prop::LootPieces) {
        const float ox = looping_prop::LootNext(12, 52);
        const float oy = looping_prop::LootNext(12, 52);
        // Dividing whole draws by ten gives tenths: vx runs from -10.0 to 9.9 and vy from -4.0 to
        // -3.1, so each piece starts upwards.
        const float vx = looping_prop::LootNext(-100, 100) / 10.0f;
        const float vy = looping_prop::LootNext(-40, -30) / 10.0f;
        const float spin = looping_prop::LootNext(-18, 18);
        // A whole part from 52 to 69 plus hundredths, so 52.00 to 69.99.
        const float depth = looping_prop::LootNext(52, 70) + looping_prop::LootNext(0, 100) / 100.0f;
        GameState::Debris.push_back(std::make_shared<TumblingDebris>(shot.Position + fw::Vector2(ox, oy),
                                                                     fw::Vector2(vx, vy), piece.Width, piece.Height,
                                                                     spin, depth, piece.Kind));
    }
    Alive = false;
    shot.SpawnImpactDebris(Projectile::SideNone, shot.Position);
    GameState::TimedEffects.push_back(std::make_shared<ImpactEffect>(shot.Position));
    GameState::PlaySound(cue::CueLootBreak, shot.Position);
    // The return value is Continue with or without a hit; the spent shot is told by its Alive
    // flag.
    shot.Alive = false;
    return ShotScan::Continue;
}

}  // namespace game
