// The collision layer of a level: one value per 64-unit cell (CollisionValues.h), addressed by row
// and column. Reads outside the grid answer Empty, so no rule that looks at a neighbour can step
// outside it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace game {

class CollisionGrid {
public:
    static constexpr int CellSize = 64;  // world units per cell

    CollisionGrid() = default;
    CollisionGrid(int rows, int columns);

    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    bool Contains(int row, int column) const { return row >= 0 && row < rows_ && column >= 0 && column < columns_; }
    // The cell's value, or Empty outside the grid.
    int operator()(int row, int column) const {
        return Contains(row, column)
                   ? cells_[static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column)]
                   : 0;
    }
    // Writes inside the grid only.
    void Set(int row, int column, int value);

private:
    int rows_ = 0;
    int columns_ = 0;
    std::vector<int32_t> cells_;
};

}  // namespace game
