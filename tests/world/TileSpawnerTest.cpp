/*
 * Checks how tile ids in a level's layers turn into scenery, decorations, foes and other objects,
 * and how the playfield is found from the collision grid. Most tests build a small level in memory
 * with SpawnOne, adjust its cells if needed, call Spawn and then look at the level's lists. The
 * level name selects the tile table, so one id can give different results in two levels. Where a
 * result hangs on chance, MainGame::SharedRandom is seeded before Spawn, and a twin generator with
 * the same seed predicts the draw.
 */
#include <gtest/gtest.h>

#include "enemies/contact/BigCrawler.h"
#include "enemies/contact/DartingHornet.h"
#include "enemies/contact/SwarmHopper.h"
#include "enemies/shooters/LevelGunner.h"
#include "enemies/shooters/Sentry.h"
#include "enemies/spawners/CrawlerHatch.h"
#include "fw/Random.h"
#include "level/CollisionValues.h"
#include "level/DecorSprite.h"
#include "level/LevelFileContext.h"
#include "level/LevelTestSupport.h"
#include "level/SceneryProp.h"
#include "names/KindNames.h"
#include "objects/features/ParticleEmitter.h"
#include "objects/features/TouchHazard.h"
#include "world/TileSpawner.h"

namespace game {
namespace {

class TileSpawnerTest : public ::testing::Test {
protected:
    // A level of the given grid whose layer 2 holds one tile, spawned under the given name.
    static std::shared_ptr<Level> SpawnOne(int id, const std::string& name, int row = 5, int column = 5, int rows = 12,
                                           int columns = 12) {
        auto level = std::make_shared<Level>();
        level->Name = name;
        level->Collision = CollisionGrid(rows, columns);
        // TileLayer takes columns first while CollisionGrid takes rows first. The default 12 by 12
        // grid would hide a swap.
        for (auto& layer : level->Layers) layer = TileLayer(columns, rows);
        level->Layer(2).Cell(row, column).Id = id;
        // Index 1 belongs to Layer(2), since layers are numbered from one and this array from
        // zero. The two factors differ so that a swap of X and Y would be noticed.
        level->LayerParallax[1] = {0.3f, 0.1f};
        return level;
    }
    // Kept apart from SpawnOne so that a test can change collision cells or seed the generator
    // between building and spawning.
    static void Spawn(Level& level) {
        LevelFileContext context("test");
        TileSpawner::SpawnFromTiles(level, context);
    }

    test::LogCapture log;
};

// The input cells are given row first, but the expected playfield starts with its column.
struct PlayfieldCase {
    const char* name;
    int rows, columns;
    std::vector<std::tuple<int, int, int>> cells;  // row, column, value
    int column, row, width, height;
};

TEST_F(TileSpawnerTest, ThePlayfieldStartsAtTheFirstSolidCellAndRunsToTheFirstEmptyOne) {
    std::vector<std::tuple<int, int, int>> runs;
    // Columns 3 to 12 make ten cells. Only the first is solid; the 5s show that any non-empty
    // value carries the run on.
    for (int c = 3; c < 13; ++c) runs.emplace_back(2, c, c == 3 ? 1 : 5);  // ten non-empty cells, then a 0
    for (int r = 2; r < 20; ++r) runs.emplace_back(r, 3, 2);
    // The downward loop has just put a 2 at (2, 3). Cells are applied in order and the last one
    // wins, so the solid value must be added again here or the playfield would have no start.
    runs.emplace_back(2, 3, 1);
    // In the second case (4, 5) and (6, 4) are empty, which ends the runs at width 1 and height 2.
    // In the last case (2, 4) wins over (3, 1) although it is listed later, because the search
    // goes row by row. Its run reaches the right edge, so the width is the grid's 6, not the 2
    // cells covered.
    const PlayfieldCase cases[] = {
        {"runs", 20, 30, runs, 3, 2, 10, 20},  // the downward run reaches the bottom: the grid's height
        {"one cell wide", 10, 10, {{4, 4, 1}, {5, 4, 1}}, 4, 4, 1, 2},
        {"only a 2 and a 5", 6, 6, {{0, 0, 2}, {1, 1, 5}}, 0, 0, 6, 6},               // no solid cell: the whole grid
        {"first in row order", 6, 6, {{3, 1, 1}, {2, 4, 1}, {2, 5, 7}}, 4, 2, 6, 1},  // reaches the edge: full width
    };
    for (const PlayfieldCase& c : cases) {
        Level level;
        level.Collision = CollisionGrid(c.rows, c.columns);
        for (auto [r, col, v] : c.cells) level.Collision.Set(r, col, v);
        TileSpawner::FindPlayfield(level);
        EXPECT_EQ(level.PlayfieldColumn, c.column) << c.name;
        EXPECT_EQ(level.PlayfieldRow, c.row) << c.name;
        EXPECT_EQ(level.PlayfieldWidth, c.width) << c.name;
        EXPECT_EQ(level.PlayfieldHeight, c.height) << c.name;
    }
}

TEST_F(TileSpawnerTest, TheLevelNameChoosesTheTable) {
    auto shortTable = SpawnOne(3259, "room.tmx");
    auto fullTable = SpawnOne(3259, "grotto2.tmx");
    Spawn(*shortTable);
    Spawn(*fullTable);
    ASSERT_EQ(shortTable->Scenery.size(), 1u);
    EXPECT_EQ(fullTable->Scenery.size(), 0u);
    const SceneryProp& prop = *shortTable->Scenery[0];
    EXPECT_EQ(prop.Kind, kind::KindScenerySmallFlame);
    // The tile is at row 5, column 5 and tiles are 64 units wide, so its corner is (320, 320) and
    // the prop stands at (328, 336).
    EXPECT_EQ(prop.Position, fw::Vector2(5 * 64 + 8, 5 * 64 + 16));
    EXPECT_EQ(prop.Parallax, fw::Vector2(0.3f, 0.1f));
    EXPECT_EQ(prop.FramesPerSecond, 4.0f);
    EXPECT_TRUE(prop.FromTiles);
    // One tighter than the frame count: the flame must not start on its last frame.
    EXPECT_LT(prop.Frame, prop.FrameCount - 1);

    shortTable = SpawnOne(3064, "room.tmx");
    fullTable = SpawnOne(3064, "grotto2.tmx");
    Spawn(*shortTable);
    Spawn(*fullTable);
    EXPECT_EQ(shortTable->Scenery.size(), 0u);
    ASSERT_EQ(fullTable->Scenery.size(), 1u);
    EXPECT_EQ(fullTable->Scenery[0]->Kind, kind::KindSceneryBrazier);
    EXPECT_GE(fullTable->Scenery[0]->Depth, 22.0f);  // 11 x layer 2 plus a fraction
    EXPECT_LT(fullTable->Scenery[0]->Depth, 23.0f);
}

TEST_F(TileSpawnerTest, FullTableRowsMakeTheirObjects) {
    // Holds the expected size of each of the three lists, so a tile that adds to the wrong list
    // fails as well. The last id must add nothing.
    struct Case {
        int id;
        size_t scenery, decorations, objects;
    } cases[] = {
        {4872, 3, 0, 0},  {3722, 2, 0, 0}, {4810, 2, 0, 0},  {6301, 0, 1, 0},  {11464, 0, 1, 0},
        {11463, 0, 0, 1}, {5057, 0, 0, 1}, {10822, 0, 0, 1}, {11465, 0, 0, 0},
    };
    for (const Case& c : cases) {
        auto level = SpawnOne(c.id, "grotto.tmx");
        Spawn(*level);
        EXPECT_EQ(level->Scenery.size(), c.scenery) << c.id;
        EXPECT_EQ(level->Decorations.size(), c.decorations) << c.id;
        EXPECT_EQ(level->Objects.size(), c.objects) << c.id;
    }
    auto twin = SpawnOne(3722, "grotto.tmx");
    Spawn(*twin);
    // The two props of this tile are told apart by index only, so the order in which they are
    // added matters.
    EXPECT_EQ(twin->Scenery[0]->Shade, 186);
    EXPECT_EQ(twin->Scenery[1]->Position, fw::Vector2(5 * 64 + 48, 5 * 64 + 52));
    auto decor = SpawnOne(6301, "grotto.tmx");
    Spawn(*decor);
    const DecorSprite& d = *decor->Decorations[0];
    EXPECT_EQ(d.Kind, kind::KindDecor09);
    // A decoration may stand outside its own tile: X is 320 - 72 = 248, left of the tile's edge.
    EXPECT_EQ(d.Position, fw::Vector2(5 * 64 - 72, 5 * 64 + 16));
    EXPECT_EQ(d.DrawCount, 2);
    EXPECT_EQ(d.AlphaLow, 144);
    EXPECT_TRUE(d.FromTiles);
    auto emitter = SpawnOne(11463, "grotto.tmx");
    Spawn(*emitter);
    auto e = test::First<ParticleEmitter>(emitter->Objects);
    EXPECT_EQ(e->Mode, 1);
    EXPECT_EQ(e->Rate, 2);
    EXPECT_EQ(e->ParticleRate, 3);
    EXPECT_EQ(e->Position, fw::Vector2(5 * 64 + 4, 5 * 64 + 4));
    // With the offset of 4, the emitter covers 4 to 56 of the tile's 64 units on both axes.
    EXPECT_EQ(e->Size, fw::Vector2(52, 52));
    EXPECT_FALSE(e->Persist);
}

TEST_F(TileSpawnerTest, ScatteredPropsComeFromTheLayersOwnGenerator) {
    // One marker can add several props, so the total is summed over 40 levels. The 400 tries are
    // ten for each marker, and one in five gives about 80. The limits are wide because seeding the
    // shared generator does not settle what the layer's own generator draws.
    int made = 0;
    for (int seed = 0; seed < 40; ++seed) {
        MainGame::SharedRandom.Seed(seed);
        auto level = SpawnOne(11582, "grotto.tmx");
        Spawn(*level);
        for (const auto& prop : level->Scenery) {
            EXPECT_EQ(prop->Kind, kind::KindSceneryHangingStrand);
            EXPECT_EQ(prop->DrawOffset, fw::Vector2(0.3f, 0.1f));  // the layer's factor, as an offset
            // The layer's factor went into the draw offset, so the parallax itself stays zero.
            EXPECT_EQ(prop->Parallax, fw::Vector2());
            EXPECT_EQ(prop->Depth, 100.0f);
        }
        made += static_cast<int>(level->Scenery.size());
    }
    // About one try in five out of 400.
    EXPECT_GT(made, 40);
    EXPECT_LT(made, 130);
}

// Each layer's generator is a fresh one of default seed: building the level draws nothing from the shared
// generator but what its tiles draw, and a run that seeds the defaults builds the same props again.
TEST_F(TileSpawnerTest, LayerGeneratorsAreSeededByDefaultNotFromTheSharedOne) {
    MainGame::SharedRandom.Seed(11);
    auto bare = SpawnOne(0, "grotto.tmx");
    Spawn(*bare);
    // The twin matches the shared generator's next number only if spawning an empty level drew
    // nothing from it.
    fw::Random twin(11);
    EXPECT_EQ(MainGame::SharedRandom.Next(), twin.Next());

    auto build = [] {
        // Has to come before Spawn, which creates the layer generators. Both seeds are set again
        // in every build, so the second call starts from the same state as the first.
        fw::Random::SeedDefaults(7);
        MainGame::SharedRandom.Seed(1);
        auto level = SpawnOne(0, "grotto.tmx");
        // A whole row of markers makes it very unlikely that no prop appears, which would leave
        // nothing to compare.
        for (int c = 0; c < 12; ++c) level->Layer(3).Cell(2, c).Id = 11582;
        Spawn(*level);
        std::vector<std::pair<fw::Vector2, int>> props;
        for (const auto& p : level->Scenery) props.emplace_back(p->Position, p->Frame);
        return props;
    };
    const auto first = build();
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(build(), first);
}

TEST_F(TileSpawnerTest, AFoeChanceMarkerYieldsAGunnerForDrawsEightAndNine) {
    for (int seed = 0; seed < 60; ++seed) {
        // The twin repeats the spawner's first draw, so this holds only while the foe chance is
        // the first thing taken from the shared generator. The upper bound is exclusive: draws run
        // from 1 to 9, where 7 gives no foe and 8 gives one.
        fw::Random twin(seed);
        int n = twin.Next(1, 10);
        MainGame::SharedRandom.Seed(seed);
        auto level = SpawnOne(10825, "room.tmx");
        Spawn(*level);
        ASSERT_EQ(level->Foes.size(), n > 7 ? 1u : 0u) << "draw " << n;
        if (n > 7) {
            EXPECT_NE(std::dynamic_pointer_cast<LevelGunner>(level->Foes[0]), nullptr);
            EXPECT_EQ(level->Foes[0]->Position, fw::Vector2(5 * 64 + 32, 5 * 64 + 36));
            EXPECT_FALSE(level->Foes[0]->Persist);
        }
    }
}

TEST_F(TileSpawnerTest, ARandomFoeMarkerLooksAtItsNeighbours) {
    // Describes the cells around the marker at (5, 5): solid below, solid above, neither, or solid
    // below with free space on both sides.
    enum Ground { Floor, Ceiling, Neither, FloorWithRoom };
    // Gives the foes expected for a draw, in the order they are added. On a floor, draws 4 to 8
    // give nothing, and 9 gives a foe only where there is room.
    auto expected = [](Ground g, int n) -> std::vector<std::string> {
        if (g == Floor || g == FloorWithRoom) {
            if (n == 1) return {"BigFoe158"};
            if (n == 2) return {"Foe170"};
            if (n == 3) return {"Foe159", "Foe159", "Foe159"};
            if (n == 9 && g == FloorWithRoom) return {"Foe168"};
            return {};
        }
        if (g == Ceiling) {
            // Draw 1 meets two ceiling choices and makes both foes; draws 2 to 4 make the second
            // alone.
            if (n == 1) return {"BigFoe158", "Foe161"};
            if (n <= 4) return {"Foe161"};
        }
        return {};
    };
    for (Ground g : {Floor, Ceiling, Neither, FloorWithRoom}) {
        for (int seed = 0; seed < 80; ++seed) {
            fw::Random twin(seed);
            int n = twin.Next(1, 10);
            MainGame::SharedRandom.Seed(seed);
            auto level = SpawnOne(10821, "room.tmx");
            if (g == Floor) level->Collision.Set(6, 5, collision::Solid);
            // The floor spans columns 4 to 6, one cell beyond the marker on either side, and the
            // cells beside the marker stay empty.
            if (g == FloorWithRoom)
                for (int c : {4, 5, 6}) level->Collision.Set(6, c, collision::Solid);
            if (g == Floor) level->Collision.Set(5, 6, collision::Solid);  // no room beside it
            if (g == Ceiling) level->Collision.Set(4, 5, collision::Solid);
            Spawn(*level);
            std::vector<std::string> kinds;
            for (const auto& foe : level->Foes) kinds.push_back(foe->KindName);
            EXPECT_EQ(kinds, expected(g, n)) << "ground " << g << ", draw " << n;
        }
    }
    MainGame::SharedRandom.Seed(3);
    auto hanging = SpawnOne(10821, "room.tmx");
    hanging->Collision.Set(4, 5, collision::Solid);
    // Looks for the first seed whose opening draw is 1, the only one that hangs the big foe from a
    // ceiling. Spawn runs once, after the match, so the level holds the foes of a single draw.
    for (int seed = 0;; ++seed) {
        fw::Random twin(seed);
        if (twin.Next(1, 10) != 1) continue;
        MainGame::SharedRandom.Seed(seed);
        Spawn(*hanging);
        break;
    }
    auto big = test::First<BigCrawler>(hanging->Foes);
    ASSERT_NE(big, nullptr);
    // Half a turn means the crawler hangs upside down from the solid cell above it.
    EXPECT_FLOAT_EQ(big->SurfaceAngle, fw::Pi);
    EXPECT_EQ(big->Velocity, fw::Vector2(-1.5f, 0.0f));
}

TEST_F(TileSpawnerTest, ARandomFoeMarkerOnTheGridsEdgeIsLoggedAndLeftOut) {
    // The grid is 12 by 12, so each of these cells lacks a neighbour on one side: above, below,
    // left and right in turn.
    for (auto [row, column] : {std::pair{0, 5}, std::pair{11, 5}, std::pair{5, 0}, std::pair{5, 11}}) {
        // A new capture for each cell keeps the expected count at one instead of letting it grow
        // from case to case.
        test::LogCapture captured;
        auto level = SpawnOne(10821, "room.tmx", row, column);
        Spawn(*level);
        EXPECT_TRUE(level->Foes.empty());
        EXPECT_EQ(captured.Count("random foe marker"), 1) << row << "," << column;
    }
}

TEST_F(TileSpawnerTest, TouchHazardMarkers) {
    auto level = SpawnOne(10823, "room.tmx");
    Spawn(*level);
    auto hazard = test::First<TouchHazard>(level->Objects);
    ASSERT_NE(hazard, nullptr);
    // Centred across the tile but level with its top edge: (352, 320).
    EXPECT_EQ(hazard->Position, fw::Vector2(5 * 64 + 32, 5 * 64));
    EXPECT_FALSE(hazard->Persist);
}

}  // namespace
}  // namespace game
