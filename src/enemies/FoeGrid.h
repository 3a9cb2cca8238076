// The collision-grid helpers the walking and flying foes share: the tile size, a cell's rectangle and
// the cells that stop regular foes. Reads go through the grid's accessor, which answers Empty outside.
#pragma once

#include "fw/Math.h"
#include "level/CollisionValues.h"

namespace game::foegrid {

inline constexpr int Tile = 64;  // world units per cell

inline fw::Rectangle CellBox(int row, int column) { return {column * Tile, row * Tile, Tile, Tile}; }

// Solid cells and both foe walls.
inline bool BlocksRegularFoe(int cell) {
    return cell == collision::Solid || cell == collision::FoeWall || cell == collision::RegularFoeWall;
}

inline fw::Vector2 Truncated(fw::Vector2 v) {
    return {static_cast<float>(static_cast<int>(v.X)), static_cast<float>(static_cast<int>(v.Y))};
}

}  // namespace game::foegrid
