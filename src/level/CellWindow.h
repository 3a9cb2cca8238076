// The window of collision cells a pass looks at around a point: the rows and columns from `before`
// cells ahead of the point's own cell up to, not including, `after` cells past it, clamped to the
// grid. The foes' push-outs, the shots' and thrown things' tile tests and the objects that move
// through the grid all take their cells this way.
#pragma once

#include <algorithm>

#include "fw/Math.h"
#include "level/CollisionGrid.h"

namespace game {

struct CellWindow {
    int FirstRow = 0, EndRow = 0, FirstColumn = 0, EndColumn = 0;

    static CellWindow Around(fw::Vector2 point, int before, int after, const CollisionGrid& grid) {
        return Around(point, before, after, before, after, grid);
    }

    // With a reach of its own on each axis (the big foes look further sideways than up).
    static CellWindow Around(fw::Vector2 point, int rowsBefore, int rowsAfter, int columnsBefore, int columnsAfter,
                             const CollisionGrid& grid) {
        constexpr float Cell = static_cast<float>(CollisionGrid::CellSize);
        const int row = fw::Trunc(point.Y / Cell);
        const int column = fw::Trunc(point.X / Cell);
        return {std::max(row - rowsBefore, 0), std::min(row + rowsAfter, grid.Rows()),
                std::max(column - columnsBefore, 0), std::min(column + columnsAfter, grid.Columns())};
    }
};

}  // namespace game
