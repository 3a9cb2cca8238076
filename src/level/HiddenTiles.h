// The tiles of a frame that nothing of the picture shows. Tile layers are drawn one after the other,
// layer 1 first; a tile is hidden when every pixel it would write is written again by an opaque
// pixel of a later layer's tile (which replaces whatever lay under it, whatever was blended there
// in between), so leaving it out gives the same picture for less fill. Layers drawn with the same
// shift share one grid of cells; a layer shifted against another (parallax) is checked against the
// cells its tile overlaps there. Found per frame over the cells each layer draws.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "fw/Math.h"

namespace game {

// One tile layer as a frame draws it: the cells [FirstRow, EndRow) x [FirstColumn, EndColumn), each
// cell's tile drawn Shift world units left of and above its cell.
struct DrawnLayer {
    fw::Point Shift;
    int FirstRow = 0;
    int EndRow = 0;
    int FirstColumn = 0;
    int EndColumn = 0;
};

class HiddenTiles {
public:
    // Whether the tile at (row, column) of layer `layer` (an index into the frame's layers) fills
    // its whole cell with opaque pixels; a cell without a tile is not opaque.
    using OpaqueCell = std::function<bool(size_t layer, int row, int column)>;

    // Finds the hidden tiles of `layers` (drawn in that order) with cells of `cellSize` world units.
    void Find(const std::vector<DrawnLayer>& layers, int cellSize, const OpaqueCell& opaque);
    // True when the tile at (row, column) of `layer` is hidden in the last Find; false outside it.
    bool Hidden(size_t layer, int row, int column) const;
    // Cells found hidden in the last Find (a cell without a tile counts too).
    int HiddenCount() const { return hiddenCount_; }

private:
    // The opaque cells of the layers seen so far that share one shift, over the cells they draw.
    struct Cover {
        DrawnLayer Area;
        std::vector<uint8_t> Opaque;
        bool At(int row, int column) const;
    };
    bool Covered(const DrawnLayer& layer, int row, int column, int cellSize) const;
    Cover& CoverFor(const DrawnLayer& layer);

    std::vector<Cover> covers_;  // the first coversUsed_ are this frame's; their storage is kept
    size_t coversUsed_ = 0;
    std::vector<DrawnLayer> layers_;
    std::vector<std::vector<uint8_t>> hidden_;  // per layer, over the cells it draws
    int hiddenCount_ = 0;
};

}  // namespace game
