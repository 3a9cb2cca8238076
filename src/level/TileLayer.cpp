/*
 * Unpacks a level file's tile ids and keeps a layer's cells in one row-by-row array.
 */
#include "level/TileLayer.h"

#include <algorithm>

namespace game {

TileCell TileCell::FromGlobalId(uint32_t gid) {
    TileCell cell;
    // Keeps the low 29 bits: 0x80000005 gives id 5, flipped horizontally.
    cell.Id = static_cast<int>(gid & 0x1FFFFFFFu);
    if (cell.Id == 0) return cell;  // no tile: the flags mean nothing
    cell.FlipHorizontal = (gid & 0x80000000u) != 0;
    cell.FlipVertical = (gid & 0x40000000u) != 0;
    cell.FlipDiagonal = (gid & 0x20000000u) != 0;
    return cell;
}

// cells_ must stay declared after width_ and height_, whose clamped values size it.
TileLayer::TileLayer(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      cells_(static_cast<size_t>(width_) * static_cast<size_t>(height_)) {}

bool TileLayer::IsEmpty() const {
    // Also true for a layer without cells.
    return std::none_of(cells_.begin(), cells_.end(), [](const TileCell& c) { return c.Id != 0; });
}

}  // namespace game
