/*
 * Builds the grid with every cell zero and writes single cells, kept row by row in one vector.
 */
#include "level/CollisionGrid.h"

#include <algorithm>

namespace game {

// Negative sizes count as 0. The cell count uses rows_ and columns_, so they must stay declared
// before cells_.
CollisionGrid::CollisionGrid(int rows, int columns)
    : rows_(std::max(rows, 0)),
      columns_(std::max(columns, 0)),
      cells_(static_cast<size_t>(rows_) * static_cast<size_t>(columns_), 0) {}

// With 10 columns, row 2 and column 3 is entry 23.
void CollisionGrid::Set(int row, int column, int value) {
    if (Contains(row, column))
        cells_[static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column)] = value;
}

}  // namespace game
