// One tile layer of a level: per cell the tile id (the global id without its flag bits, 0 for no
// tile) and the three flip flags of the level file, addressed by row and column.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace game {

struct TileCell {
    int Id = 0;
    bool FlipHorizontal = false;
    bool FlipVertical = false;
    bool FlipDiagonal = false;

    // Splits a global id of the file: bit 31 horizontal, bit 30 vertical, bit 29 diagonal.
    static TileCell FromGlobalId(uint32_t gid);
};

class TileLayer {
public:
    TileLayer() = default;
    TileLayer(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(int row, int column) const { return row >= 0 && row < height_ && column >= 0 && column < width_; }
    const TileCell& Cell(int row, int column) const { return cells_[Index(row, column)]; }
    TileCell& Cell(int row, int column) { return cells_[Index(row, column)]; }
    // True when no cell holds a tile.
    bool IsEmpty() const;

private:
    size_t Index(int row, int column) const {
        return static_cast<size_t>(row) * static_cast<size_t>(width_) + static_cast<size_t>(column);
    }
    int width_ = 0;
    int height_ = 0;
    std::vector<TileCell> cells_;
};

}  // namespace game
