#include "level/HiddenTiles.h"

#include <algorithm>

namespace game {

namespace hiddentiles {

// The cell holding world unit `at` (cells of `size` units, the first from 0), also left of 0.
int CellOf(int at, int size) { return at >= 0 ? at / size : -((-at + size - 1) / size); }

size_t CellIndex(const DrawnLayer& area, int row, int column) {
    const int width = area.EndColumn - area.FirstColumn;
    return static_cast<size_t>(row - area.FirstRow) * static_cast<size_t>(width) +
           static_cast<size_t>(column - area.FirstColumn);
}

bool Inside(const DrawnLayer& area, int row, int column) {
    return row >= area.FirstRow && row < area.EndRow && column >= area.FirstColumn && column < area.EndColumn;
}

size_t CellCount(const DrawnLayer& area) {
    const int rows = std::max(area.EndRow - area.FirstRow, 0);
    const int columns = std::max(area.EndColumn - area.FirstColumn, 0);
    return static_cast<size_t>(rows) * static_cast<size_t>(columns);
}

}  // namespace hiddentiles

bool HiddenTiles::Cover::At(int row, int column) const {
    return hiddentiles::Inside(Area, row, column) && Opaque[hiddentiles::CellIndex(Area, row, column)] != 0;
}

HiddenTiles::Cover& HiddenTiles::CoverFor(const DrawnLayer& layer) {
    for (size_t i = 0; i < coversUsed_; ++i)
        if (covers_[i].Area.Shift == layer.Shift) return covers_[i];
    if (coversUsed_ == covers_.size()) covers_.emplace_back();
    Cover& cover = covers_[coversUsed_++];
    cover.Area = layer;
    cover.Opaque.assign(hiddentiles::CellCount(layer), 0);
    return cover;
}

// Every cell of some one cover that the tile's square overlaps is opaque.
bool HiddenTiles::Covered(const DrawnLayer& layer, int row, int column, int cellSize) const {
    for (size_t i = 0; i < coversUsed_; ++i) {
        const Cover& cover = covers_[i];
        // The tile's square in the cover's cells: drawn Shift left of its cell, as the cover's cells.
        const int left = column * cellSize + cover.Area.Shift.X - layer.Shift.X;
        const int top = row * cellSize + cover.Area.Shift.Y - layer.Shift.Y;
        const int c0 = hiddentiles::CellOf(left, cellSize);
        const int c1 = hiddentiles::CellOf(left + cellSize - 1, cellSize);
        const int r0 = hiddentiles::CellOf(top, cellSize);
        const int r1 = hiddentiles::CellOf(top + cellSize - 1, cellSize);
        bool all = true;
        for (int r = r0; r <= r1 && all; ++r)
            for (int c = c0; c <= c1 && all; ++c) all = cover.At(r, c);
        if (all) return true;
    }
    return false;
}

void HiddenTiles::Find(const std::vector<DrawnLayer>& layers, int cellSize, const OpaqueCell& opaque) {
    coversUsed_ = 0;
    layers_ = layers;
    hidden_.resize(layers.size());
    hiddenCount_ = 0;
    if (cellSize <= 0) {
        for (std::vector<uint8_t>& cells : hidden_) cells.clear();
        return;
    }
    // From the last layer drawn to the first: each layer is checked against the ones drawn after it,
    // then adds its own opaque tiles (a hidden one too: the pixels under it stay covered).
    for (size_t k = layers.size(); k-- > 0;) {
        const DrawnLayer& layer = layers[k];
        std::vector<uint8_t>& hidden = hidden_[k];
        hidden.assign(hiddentiles::CellCount(layer), 0);
        if (hidden.empty()) continue;
        for (int r = layer.FirstRow; r < layer.EndRow; ++r)
            for (int c = layer.FirstColumn; c < layer.EndColumn; ++c)
                if (Covered(layer, r, c, cellSize)) {
                    hidden[hiddentiles::CellIndex(layer, r, c)] = 1;
                    ++hiddenCount_;
                }
        Cover& cover = CoverFor(layer);
        for (int r = layer.FirstRow; r < layer.EndRow; ++r)
            for (int c = layer.FirstColumn; c < layer.EndColumn; ++c)
                if (hiddentiles::Inside(cover.Area, r, c) && opaque(k, r, c))
                    cover.Opaque[hiddentiles::CellIndex(cover.Area, r, c)] = 1;
    }
}

bool HiddenTiles::Hidden(size_t layer, int row, int column) const {
    if (layer >= hidden_.size() || !hiddentiles::Inside(layers_[layer], row, column)) return false;
    const std::vector<uint8_t>& cells = hidden_[layer];
    const size_t at = hiddentiles::CellIndex(layers_[layer], row, column);
    return at < cells.size() && cells[at] != 0;
}

}  // namespace game
