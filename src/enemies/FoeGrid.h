// The collision-grid helpers the walking and flying foes share: the tile size, a cell's rectangle, the
// cells that stop regular foes and the push-out over a window of cells (level/CellWindow.h). Reads go
// through the grid's accessor, which answers Empty outside.
#pragma once

#include "fw/Math.h"
#include "level/CellWindow.h"
#include "level/CollisionGrid.h"
#include "level/CollisionValues.h"

namespace game::foegrid {

inline constexpr int Tile = CollisionGrid::CellSize;  // world units per cell
inline constexpr float TileF = static_cast<float>(Tile);

inline fw::Rectangle CellBox(int row, int column) { return {column * Tile, row * Tile, Tile, Tile}; }

// Only solid cells (the foes that pass their walls).
inline bool IsSolid(int cell) { return cell == collision::Solid; }

// Solid cells and both foe walls.
inline bool BlocksRegularFoe(int cell) {
    return cell == collision::Solid || cell == collision::FoeWall || cell == collision::RegularFoeWall;
}

inline fw::Vector2 Truncated(fw::Vector2 v) {
    return {static_cast<float>(fw::Trunc(v.X)), static_cast<float>(fw::Trunc(v.Y))};
}

// Solid, one-way and both foe walls: what stops the crawling and bouncing foes.
inline bool BlocksCrawler(int cell) { return cell == collision::OneWay || BlocksRegularFoe(cell); }

// Every cell of the window whose value `blocks` and whose square meets `box`, in scan order (row by
// row): `met(row, column)` runs for each. The box stays the one handed in, whatever `met` moves.
template <class Blocks, class Met>
void ForEachCellMet(const CollisionGrid& grid, const CellWindow& window, const fw::Rectangle& box, Blocks blocks,
                    Met met) {
    for (int r = window.FirstRow; r < window.EndRow; ++r)
        for (int c = window.FirstColumn; c < window.EndColumn; ++c)
            if (blocks(grid(r, c)) && CellBox(r, c).Intersects(box)) met(r, c);
}

// One axis of the push-out: every blocking cell of the window that meets the box built once at the
// start puts the centre beside it; the last push in scan order stands. True when something pushed.
inline bool PushOutOfCells(fw::Vector2& centre, fw::Vector2 size, const CollisionGrid& grid, const CellWindow& window,
                           bool vertical) {
    const int w = static_cast<int>(size.X);
    const int h = static_cast<int>(size.Y);
    const fw::Rectangle box(static_cast<int>(centre.X) - w / 2, static_cast<int>(centre.Y) - h / 2, w, h);
    bool hit = false;
    ForEachCellMet(grid, window, box, BlocksCrawler, [&](int r, int c) {
        if (vertical) {
            const float top = static_cast<float>(r * Tile);
            centre.Y = centre.Y > top ? top + static_cast<float>(Tile + h / 2) : top - static_cast<float>(h / 2);
        } else {
            const float left = static_cast<float>(c * Tile);
            centre.X = centre.X > left ? left + static_cast<float>(Tile + w / 2) : left - static_cast<float>(w / 2);
        }
        hit = true;
    });
    return hit;
}

}  // namespace game::foegrid
