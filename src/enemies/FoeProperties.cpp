/*
 * Declares how the values common to all foes are kept in the level file and, for some, which keys
 * and panel lines edit them. Small functions each build one property, Common gathers them into one
 * table, and the last two functions extend the same base declarations for particular kinds.
 */
#include "enemies/FoeProperties.h"

#include "enemies/Enemy.h"
#include "level/LevelKeys.h"

namespace game::foefile {

namespace {

constexpr int RangeStep = 32;  // 64 with Shift
constexpr float TileWidth = 64.0f;
constexpr float NarrowestVent = 196.0f;  // the width key narrows only above this
constexpr float TwoTileWidth = 128.0f;

// Equals the width divided by 64: 128 gives 2 and 256 gives 4.
float VentTiles(float width) { return (width - TwoTileWidth) / TileWidth + 2.0f; }

}  // namespace

FoeProperty Box(Axis axis) {
    if (axis == Axis::X) return FoeProperty::Of(&Enemy::Size, Axis::X).File(key::KeyBoxWidth, Stored::Whole);
    return FoeProperty::Of(&Enemy::Size, Axis::Y).File(key::KeyBoxHeight, Stored::Whole);
}

// Play steers the velocity: the file and the editor keep the one the foe was placed with.
FoeProperty PlacedVelocity(Axis axis) { return FoeProperty::OfPlaced(&Enemy::PlacedVelocity, &Enemy::Velocity, axis); }

FoeProperty Velocity(Axis axis) {
    return PlacedVelocity(axis).File(axis == Axis::X ? key::KeyVectorX : key::KeyVectorY, Stored::Speed);
}

FoeProperty Velocity() {
    return FoeProperty::OfPlaced(&Enemy::PlacedVelocity, &Enemy::Velocity)
        .File(key::KeyVectorX, key::KeyVectorY, Stored::Speed);
}

// Every foe reads it, not only the wall crawlers.
FoeProperty Speed() { return FoeProperty::Of(&Enemy::Speed).File(key::KeySpeed, Stored::Speed); }

// The table is built on the first call and lives until the program ends, so callers may hold the
// reference. Range and placed velocity appear twice, the second time under other keys declared
// with ReadOnlyFile.
const FoeProperties& Common() {
    using namespace key;
    static const FoeProperties Shared{{
        Box(Axis::X),
        Box(Axis::Y),
        FoeProperty::Of(&Enemy::Depth)
            .File(KeyDepth, Stored::Decimal)
            .Held(fw::Keys::OemQuestion, edit::Depth())
            .Shows(panel::DepthLine, "Depth: "),
        Velocity(Axis::X),
        Velocity(Axis::Y),
        FoeProperty::Of(&Enemy::PatrolRange)
            .File(KeyRange, Stored::Int)
            .Held(fw::Keys::G, edit::UpDown(RangeStep, 2 * RangeStep))
            .TriedFirst()  // before the depth keys
            .Shows(panel::RangeLine, "Range (G): "),
        Speed(),
        PlacedVelocity(Axis::X).ReadOnlyFile(KeyVelocityX, Stored::Speed),
        PlacedVelocity(Axis::Y).ReadOnlyFile(KeyVelocityY, Stored::Speed),
        FoeProperty::Of(&Enemy::PatrolRange).ReadOnlyFile(KeyRangeAlt, Stored::Int),
    }};
    return Shared;
}

// Building on Velocity(Axis::X) makes the key edit the placed velocity, under the same file key as
// the common entry.
FoeProperty WalkingFacing() {
    return Velocity(Axis::X)
        .Pressed(fw::Keys::T, edit::Cycle(1.0f, -1.0f, 1.0f))
        .Shows(panel::Line1, "Walks (T, 0 faces you): ");
}

// Only the display is in tiles; the stored width stays in world units under the common box key.
FoeProperty VentWidth() {
    return Box(Axis::X)
        .Held(fw::Keys::W, edit::LeftRight(TileWidth, TileWidth, NarrowestVent))
        .Shows(panel::Line1, "Width: ")
        .ShownAs(VentTiles);
}

}  // namespace game::foefile
