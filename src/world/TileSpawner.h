// The last step of building a level: the playfield from the collision grid, then the special tile
// ids of the tile layers turned into scenery props, decorations, particle emitters, touch hazards
// and foes. The tiles stay in their layers; everything made here is marked as made from tiles so
// that the level editors never write it back.
#pragma once

namespace game {

class Level;
class LevelFileContext;

class TileSpawner {
public:
    static void Build(Level& level, LevelFileContext& context);
    // The playfield alone: its first cell is the first solid cell row by row, its size the runs of
    // non-empty cells from there to the right and downward (the grid's size where a run reaches
    // the edge). A grid without a solid cell gives the whole grid.
    static void FindPlayfield(Level& level);
    // The special tile ids alone.
    static void SpawnFromTiles(Level& level, LevelFileContext& context);
};

}  // namespace game
