/*
 * Keeps a 64-unit block solid to the player and to shots, and breaks it for good when a blast or a
 * block-shattering shot reaches it. Touch goes to the shared solid-block rule, while shots are
 * tested against the block's own box. Each way of breaking ends in Shatter, which clears Alive,
 * the flag that also turns off touch and drawing.
 */
#include "objects/structures/ShatterBlock.h"

#include <memory>

#include "combat/Projectile.h"
#include "combat/TumblingDebris.h"
#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "objects/SolidBlockContact.h"
#include "player/ThrownObject.h"
#include "shared/GameState.h"

namespace game {

ShatterBlock::ShatterBlock(fw::Vector2 position) {
    Kind = kind::KindShatterBlock;
    Position = position;
    Size = fw::Vector2(SolidBlockContact::BlockSize, SolidBlockContact::BlockSize);
    Depth = RandomDepth(75.0, 1000, 1000.0);
    Texture = LoadSheet(asset::AssetShatterBlock);
}

void ShatterBlock::OnTouch(const std::string& axis) {
    if (!Alive) return;
    SolidBlockContact::Variant v;
    v.LandingClearsBoost = false;  // a landing here leaves the jet running
    SolidBlockContact::Apply(axis, Position, v);
}

ShotScan ShatterBlock::ReactToShot(Projectile& shot, const fw::Rectangle& shotBox) {
    const fw::Rectangle box(static_cast<int>(Position.X), static_cast<int>(Position.Y), BlockSize, BlockSize);
    if (!shotBox.Intersects(box)) return ShotScan::Continue;
    // The shot ends here whether or not the block breaks.
    shot.OnHitWall(Projectile::NoCell, Projectile::NoCell);
    if (shot.ShattersBlocks()) Shatter();
    return ShotScan::Stop;
}

void ShatterBlock::OnAreaHit() { Shatter(); }

void ShatterBlock::Shatter() {
    if (!Alive) return;
    RecordUsed();
    Alive = false;
    GameState::PlaySound(cue::CueBlockBreak, Position);
    fw::Random& r = GameState::SharedRandom;
    for (int k = 0; k < PieceCount; ++k) {
        // Pieces start scattered 12 to 52 units in from the top left corner, drift up to 10 either
        // way and set off upward at 3 to 4, negative Y being up.
        const float ox = static_cast<float>(r.Next(12, 52));
        const float oy = static_cast<float>(r.Next(12, 52));
        const float vx = static_cast<float>(r.Next(-100, 100)) / 10.0f;
        const float vy = static_cast<float>(r.Next(-40, -30)) / 10.0f;
        const float spin = static_cast<float>(r.Next(-18, 18));
        // A whole part of 65 and a second draw of 37 give 65.37, which spreads the pieces over
        // many layers. Their kinds run from 220 to 228.
        const int whole = r.Next(62, 70);
        const float depth = static_cast<float>(whole) + static_cast<float>(r.Next(100)) / 100.0f;
        GameState::Debris.push_back(std::make_shared<TumblingDebris>(
            Position + fw::Vector2(ox, oy), fw::Vector2(vx, vy), 24, 24, spin, depth, FirstPieceKind + k));
    }
    ThrownObject::WakeRestingOn(Position);
}

void ShatterBlock::Draw(fw::SpriteBatch& batch) {
    if (!Alive) return;
    DrawPreview(batch, Position);
}

void ShatterBlock::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    if (!Texture) return;
    DrawFrame(batch, Texture, BodySheet, at, 0, {.Depth = Depth});
}

}  // namespace game
