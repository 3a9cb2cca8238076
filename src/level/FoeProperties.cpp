/*
 * Declares the rows for values that any foe can have, linking Enemy fields to file keys, editor
 * keys and panel lines. Common() holds the shared table, while WalkingFacing() and VentWidth()
 * each build a single extra row that gives a shared field its own key and panel text.
 */
#include "level/FoeProperties.h"

#include "enemies/Enemy.h"
#include "level/LevelKeys.h"

namespace game::foefile {

namespace FoePropertiesFile {
namespace {

constexpr int RangeStep = 32;  // 64 with Shift
constexpr float TileWidth = 64.0f;
constexpr float NarrowestVent = 196.0f;  // the width key narrows only above this
constexpr float TwoTileWidth = 128.0f;

// Converts a width in units to tiles for display: 128 gives 2 and 256 gives 4.
float VentTiles(float width) { return (width - TwoTileWidth) / TileWidth + 2.0f; }

}  // namespace
}  // namespace FoePropertiesFile

const FoeProperties& Common() {
    using namespace key;
    // Built once and shared. The read-only rows at the end accept second file keys for fields that
    // already have a row above, so those fields are written under the first key alone.
    static const FoeProperties common{{
        FoeProperty::Of(&Enemy::Size, Axis::X).File(KeyBoxWidth, Stored::Whole),
        FoeProperty::Of(&Enemy::Size, Axis::Y).File(KeyBoxHeight, Stored::Whole),
        FoeProperty::Of(&Enemy::Depth)
            .File(KeyDepth, Stored::Decimal)
            .Held(fw::Keys::OemQuestion, edit::Depth())
            .Shows(panel::DepthLine, "Depth: "),
        FoeProperty::Of(&Enemy::Velocity, Axis::X).File(KeyVectorX, Stored::Speed),
        FoeProperty::Of(&Enemy::Velocity, Axis::Y).File(KeyVectorY, Stored::Speed),
        FoeProperty::Of(&Enemy::PatrolRange)
            .File(KeyRange, Stored::Int)
            .Held(fw::Keys::G, edit::UpDown(FoePropertiesFile::RangeStep, 2 * FoePropertiesFile::RangeStep))
            .TriedFirst()  // before the depth keys
            .Shows(panel::RangeLine, "Range (G): "),
        FoeProperty::Of(&Enemy::Speed).File(KeySpeed, Stored::Speed),  // every foe reads it, not only the wall crawlers
        FoeProperty::Of(&Enemy::Velocity, Axis::X).ReadOnlyFile(KeyVelocityX, Stored::Speed),
        FoeProperty::Of(&Enemy::Velocity, Axis::Y).ReadOnlyFile(KeyVelocityY, Stored::Speed),
        FoeProperty::Of(&Enemy::PatrolRange).ReadOnlyFile(KeyRangeAlt, Stored::Int),
    }};
    return common;
}

FoeProperty WalkingFacing() {
    return FoeProperty::Of(&Enemy::Velocity, Axis::X)
        .Pressed(fw::Keys::T, edit::Cycle(1.0f, -1.0f, 1.0f))
        .Shows(panel::Line1, "Walks (T, 0 faces you): ");
}

FoeProperty VentWidth() {
    using namespace FoePropertiesFile;
    // Names no file key because Common() already stores Size.X; VentTiles changes only the number
    // shown, not the stored width.
    return FoeProperty::Of(&Enemy::Size, Axis::X)
        .Held(fw::Keys::W, edit::LeftRight(TileWidth, TileWidth, NarrowestVent))
        .Shows(panel::Line1, "Width: ")
        .ShownAs(VentTiles);
}

}  // namespace game::foefile
