/*
 * Turns a loaded level's collision grid and tile layers into the playfield rectangle and the
 * objects that certain tile ids stand for. The scan walks the layers cell by cell, packs each
 * non-zero cell into a SpawnCell, and hands it to one of two id tables chosen by the level's name;
 * both tables fall back on a shared set of marker ids. Small helpers create an object, set it up
 * and append it to the level's lists. Collision grid, layers, parallax values and name must be
 * filled in beforehand. Most random choices draw from GameState::SharedRandom, so the order of
 * cells and of draws decides what a seeded run produces.
 */
#include "world/TileSpawner.h"

#include <memory>
#include <string>

#include "enemies/contact/BigCrawler.h"
#include "enemies/contact/DartingHornet.h"
#include "enemies/contact/SwarmHopper.h"
#include "enemies/shooters/LevelGunner.h"
#include "enemies/shooters/Sentry.h"
#include "enemies/spawners/CrawlerHatch.h"
#include "fw/Math.h"
#include "fw/Random.h"
#include "level/CollisionValues.h"
#include "level/DecorSprite.h"
#include "level/Level.h"
#include "level/LevelFileContext.h"
#include "level/SceneryProp.h"
#include "names/KindNames.h"
#include "names/LevelNames.h"
#include "objects/features/ParticleEmitter.h"
#include "objects/features/TouchHazard.h"
#include "shared/GameState.h"
#include "world/DecorCatalog.h"
#include "world/SceneryPropCatalog.h"

namespace game {

namespace {
namespace tile_spawner {

// The special tile ids.
constexpr int RandomFoeMarker = 10821;
constexpr int TouchHazardMarker = 10822;
// Makes the same hazard as the marker before it, 32 units further right.
constexpr int ShiftedTouchHazardMarker = 10823;
constexpr int FoeChanceMarker = 10825;

// What one layer's scan needs to hand to the rows of the tables.
struct SpawnCell {
    // Both references are borrowed from the caller of the scan, so a cell must not be kept after
    // its tile has been handled.
    Level& level;
    LevelFileContext& context;
    int k;  // tile layer 1..9
    int row;
    int column;
    fw::Vector2 at;  // the cell's top-left corner, world units
    fw::Vector2 parallax;
};

float RandomDepth(int k) {
    int n = GameState::SharedRandom.Next(1000);
    return static_cast<float>(11.0 * k + n / 1000.0);
}

// A prop of the kind at the cell's corner plus the offset, with the layer's parallax.
std::shared_ptr<SceneryProp> Prop(SpawnCell& c, const char* kindName, fw::Vector2 offset) {
    // The prop is not in the level yet: the caller finishes setting it up and then passes it to
    // Add.
    std::shared_ptr<SceneryProp> prop = SceneryPropCatalog::Create(kindName);
    prop->FromTiles = true;
    prop->Position = c.at + offset;
    prop->Parallax = c.parallax;
    return prop;
}

void Add(SpawnCell& c, const std::shared_ptr<SceneryProp>& prop) { c.level.Scenery.push_back(prop); }

// The upper argument is one lower than in AnyStartFrame, so the range of start frames ends one
// frame earlier. Both read FrameCount, which must already be set on the prop.
int StartFrameBeforeLast(const SceneryProp& prop) { return GameState::SharedRandom.Next(0, prop.FrameCount - 1); }
int AnyStartFrame(const SceneryProp& prop) { return GameState::SharedRandom.Next(0, prop.FrameCount); }

// Unlike Prop, this takes a finished world position, so callers add the cell's corner themselves.
// The layer's parallax is not passed on to the decoration.
void Decor(SpawnCell& c, const char* kindName, fw::Vector2 position, int drawCount, int alphaLow, int randomChance) {
    std::shared_ptr<DecorSprite> decor = DecorCatalog::Create(kindName);
    decor->FromTiles = true;
    decor->Position = position;
    decor->DrawCount = drawCount;
    decor->FadeOutStep = 2.0f;
    decor->FadeInStep = 2.0f;
    decor->AlphaHigh = 255;
    decor->AlphaLow = alphaLow;
    decor->RandomFrameChance = randomChance;
    c.level.Decorations.push_back(decor);
}

// The offset is counted from the cell's corner, while the size goes to the emitter as it is. Mode
// is the one setting besides these that differs between the tile ids.
void Emitter(SpawnCell& c, fw::Vector2 offset, fw::Vector2 size, int mode) {
    auto emitter = std::make_shared<ParticleEmitter>(c.at + offset, size);
    emitter->Mode = mode;
    emitter->Depth = 100.0f;
    c.level.Objects.push_back(emitter);
    // The list shares ownership of the same emitter, so values set after the push still reach the
    // one in the level.
    emitter->Count = 1;
    emitter->Rate = 2;
    emitter->ParticleRate = 3;
    emitter->Persist = false;
}

void Hazard(SpawnCell& c, fw::Vector2 offset) {
    auto hazard = std::make_shared<TouchHazard>(c.at + offset);
    hazard->Persist = false;
    c.level.Objects.push_back(hazard);
}

// A template, so that callers can pass a pointer to the concrete foe type after setting fields
// that only that type has. Persist is cleared here for every foe the tiles make.
template <class T>
void Foe(SpawnCell& c, const std::shared_ptr<T>& foe) {
    foe->Persist = false;
    c.level.Foes.push_back(foe);
}

// Id 10821: a foe chosen by chance and by what is around the marker.
void RandomFoe(SpawnCell& c) {
    const CollisionGrid& grid = c.level.Collision;
    // The tests below read the cells one step away in each direction, so the marker may not lie on
    // the grid's border: with 20 rows, only rows 1 to 18 pass. Tile layers have their own width
    // and height, so a marker can even lie outside the collision grid. A refused marker returns
    // before the draw and leaves the shared generator untouched.
    if (c.row <= 0 || c.column <= 0 || c.row >= grid.Rows() - 1 || c.column >= grid.Columns() - 1) {
        c.context.Warn("tile layer " + std::to_string(c.k) + " cell (" + std::to_string(c.row) + ", " +
                       std::to_string(c.column) +
                       "): a random foe marker needs a cell on every side inside the collision grid; left out");
        return;
    }
    // One draw decides the outcome for either surface, and several values give nothing: a 5 places
    // no foe on a floor or under a ceiling.
    const int n = GameState::SharedRandom.Next(1, 10);
    const int r = c.row;
    const int col = c.column;
    // The floor is tested first, so a marker with solid cells both above and below counts as
    // standing on the floor. With neither, nothing is placed, though the draw has been used.
    if (grid(r + 1, col) == collision::Solid) {
        if (n == 1) {
            auto big = std::make_shared<BigCrawler>(c.at + fw::Vector2(32.0f, 32.0f), 1, fw::Vector2(1.5f, 0.0f));
            big->SurfaceAngle = 0.0f;
            Foe(c, big);
        } else if (n == 2) {
            auto foe = std::make_shared<Sentry>(c.at + fw::Vector2(32.0f, 27.0f));
            foe->State = 0;
            Foe(c, foe);
        } else if (n == 3) {
            // One draw gives a group of three: two hoppers 43 units below the corner, 16 to either
            // side of it, and one at the corner itself.
            Foe(c, std::make_shared<SwarmHopper>(c.at + fw::Vector2(16.0f, 43.0f)));
            Foe(c, std::make_shared<SwarmHopper>(c.at));
            Foe(c, std::make_shared<SwarmHopper>(c.at + fw::Vector2(-16.0f, 43.0f)));
        } else if (n == 9) {
            // The hatch needs room on both sides and three solid cells in a row beneath it. If
            // either test fails the marker stays empty; no other foe takes its place.
            bool freeSides = grid(r, col + 1) != collision::Solid && grid(r, col - 1) != collision::Solid;
            bool floors = grid(r + 1, col - 1) == collision::Solid && grid(r + 1, col + 1) == collision::Solid;
            if (freeSides && floors) Foe(c, std::make_shared<CrawlerHatch>(c.at + fw::Vector2(32.0f, 60.0f)));
        }
    } else if (grid(r - 1, col) == collision::Solid) {
        // The ceiling version mirrors the floor one: the angle is half a turn and the horizontal
        // value has the opposite sign.
        if (n == 1) {
            auto big = std::make_shared<BigCrawler>(c.at + fw::Vector2(32.0f, 32.0f), 1, fw::Vector2(-1.5f, 0.0f));
            big->SurfaceAngle = fw::Pi;
            big->Persist = false;  // placed by the tiles: the foe editor does not save it
            Foe(c, big);
        }
        // This is not an else branch: a draw of 1 places a hornet as well as the big crawler
        // above, while 2 to 4 place the hornet alone.
        if (n >= 1 && n <= 4) Foe(c, std::make_shared<DartingHornet>(c.at + fw::Vector2(50.0f, 20.0f)));
    }
}

// The ids both tables know.
bool SpawnShared(SpawnCell& c, int id) {
    // The result tells whether the id is a marker, not whether something was made: a marker whose
    // chance fails still returns true.
    switch (id) {
        case RandomFoeMarker:
            RandomFoe(c);
            return true;
        case TouchHazardMarker:
            Hazard(c, {0.0f, 0.0f});
            return true;
        case ShiftedTouchHazardMarker:
            Hazard(c, {32.0f, 0.0f});
            return true;
        case FoeChanceMarker:
            // The draw is made for every such marker, with or without a foe, so adding or removing
            // one shifts all later draws of a seeded run.
            if (GameState::SharedRandom.Next(1, 10) > 7)
                Foe(c, std::make_shared<LevelGunner>(c.at + fw::Vector2(32.0f, 36.0f)));
            return true;
        default:
            return false;
    }
}

// The table for levels whose name lacks the tile-spawn part. It knows a few ids and ignores the
// rest, including those that only SpawnFull handles.
void SpawnShort(SpawnCell& c, int id) {
    if (id == 3259 || id == 3265) {
        auto prop =
            Prop(c, kind::KindScenerySmallFlame, id == 3259 ? fw::Vector2(8.0f, 16.0f) : fw::Vector2(12.0f, 16.0f));
        prop->Depth = 11.0f;
        prop->FramesPerSecond = 4.0f;
        prop->Frame = StartFrameBeforeLast(*prop);
        // The two ids are mirror images: 3259 sits 8 units in and unflipped, 3265 sits 12 units in
        // and flipped.
        prop->FlipHorizontal = id == 3265;
        Add(c, prop);
        return;
    }
    if (id == 11465) {
        Emitter(c, {4.0f, 4.0f}, {52.0f, 52.0f}, 0);
        return;
    }
    // The marker ids are repeated here, so a new case in SpawnShared also has to be added to this
    // condition or levels using this table will pass it by.
    if (id == RandomFoeMarker || id == TouchHazardMarker || id == ShiftedTouchHazardMarker || id == FoeChanceMarker)
        SpawnShared(c, id);
}

// One of the props that come in twos and threes (a separate random depth for each).
void PairedProp(SpawnCell& c, const char* kindName, fw::Vector2 offset, int fps, int shade, bool pingPong) {
    auto prop = Prop(c, kindName, offset);
    prop->PingPong = pingPong;
    // Depth is drawn before the start frame. Swapping the two would give a seeded run different
    // values for both.
    prop->Depth = RandomDepth(c.k);
    prop->FramesPerSecond = static_cast<float>(fps);
    prop->Frame = StartFrameBeforeLast(*prop);
    // Zero means no shade was asked for and leaves the value the catalogue gave the prop.
    if (shade != 0) prop->Shade = shade;
    Add(c, prop);
}

// Each x gets its own chance, and an even draw passes about one time in five, so a list of ten
// gives two strands on average and sometimes none.
void ScatteredProps(SpawnCell& c, fw::Random& layerRandom, std::initializer_list<float> xs) {
    for (float x : xs) {
        if (layerRandom.NextDouble() > 0.8) {
            // Created directly instead of through Prop, because Prop would also set Parallax,
            // which this kind keeps as the catalogue made it.
            std::shared_ptr<SceneryProp> prop = SceneryPropCatalog::Create(kind::KindSceneryHangingStrand);
            prop->FromTiles = true;
            prop->Position = c.at + fw::Vector2(x, 40.0f);
            prop->DrawOffset = c.parallax;  // this kind takes the layer's factor as a draw offset
            prop->Depth = 100.0f;
            // The chance comes from the layer's generator but the start frame from the shared one,
            // so a strand draws from the shared generator only when it is actually placed.
            prop->Frame = StartFrameBeforeLast(*prop);
            prop->FramesPerSecond = 30.0f;
            Add(c, prop);
        }
    }
}

// The table for levels whose name contains the tile-spawn part. Cases that differ only in side,
// shade or height share a body and work out the difference from the id.
void SpawnFull(SpawnCell& c, int id, fw::Random& layerRandom) {
    switch (id) {
        // The three strand ids differ in the stretch they cover: 11581 uses offsets 44 to 60,
        // 11583 uses 0 to 16, and 11582 spreads over 4 to 56.
        case 11581:
            ScatteredProps(c, layerRandom, {44, 48, 56, 60});
            return;
        case 11582:
            ScatteredProps(c, layerRandom, {4, 8, 16, 20, 28, 32, 40, 44, 52, 56});
            return;
        case 11583:
            ScatteredProps(c, layerRandom, {0, 4, 12, 16});
            return;
        case 3064: {
            auto prop = Prop(c, kind::KindSceneryBrazier, {56.0f, 72.0f});
            prop->Depth = RandomDepth(c.k);
            prop->Frame = AnyStartFrame(*prop);
            prop->FramesPerSecond = 7.0f;
            prop->Shade = 1;
            Add(c, prop);
            return;
        }
        case 11463:
            Emitter(c, {4.0f, 4.0f}, {52.0f, 52.0f}, 1);
            return;
        case 5057:
            Emitter(c, {12.0f, 12.0f}, {44.0f, 40.0f}, 0);
            return;
        case 11464:
            Decor(c, kind::KindDecor02, c.at + fw::Vector2(-144.0f, 0.0f), 1, 140, 25);
            return;
        case 3785:
        case 3795: {
            auto prop =
                Prop(c, kind::KindSceneryDimLamp, id == 3785 ? fw::Vector2(32.0f, 40.0f) : fw::Vector2(48.0f, 40.0f));
            prop->Shade = 195;
            prop->Depth = 11.0f;
            prop->FramesPerSecond = 4.0f;
            prop->Frame = StartFrameBeforeLast(*prop);
            prop->PingPong = true;
            prop->FlipHorizontal = id == 3795;
            Add(c, prop);
            return;
        }
        // This lamp and 4329 are the same kind at the same offset; this one is shaded and has a
        // fixed depth, the other keeps its shade and takes a depth from its layer. Neither draws a
        // start frame, so they all begin on the frame the catalogue sets.
        case 3849: {
            auto prop = Prop(c, kind::KindSceneryBlinkingLamp, {64.0f, 40.0f});
            prop->Shade = 195;
            prop->Depth = 11.0f;
            prop->FramesPerSecond = 4.0f;
            prop->PingPong = true;
            Add(c, prop);
            return;
        }
        case 4329: {
            auto prop = Prop(c, kind::KindSceneryBlinkingLamp, {64.0f, 40.0f});
            prop->Depth = RandomDepth(c.k);
            prop->FramesPerSecond = 4.0f;
            prop->PingPong = true;
            Add(c, prop);
            return;
        }
        case 3905:
        case 4385:
        case 3915:
        case 4395: {
            bool flipped = id == 3915 || id == 4395;
            auto prop =
                Prop(c, kind::KindSceneryRunningLight, flipped ? fw::Vector2(40.0f, 24.0f) : fw::Vector2(16.0f, 24.0f));
            if (id == 3905 || id == 3915) prop->Shade = 195;
            prop->Depth = RandomDepth(c.k);
            prop->FramesPerSecond = 10.0f;
            prop->FlipHorizontal = flipped;
            Add(c, prop);
            return;
        }
        case 4082:
        case 4083:
        case 4085:
        case 4086:
        case 4092:
        case 4093:
        case 4095:
        case 4096:
        case 4098:
        case 4099: {
            auto prop = Prop(c, kind::KindSceneryCornerLamp, {0.0f, 0.0f});
            prop->Depth = RandomDepth(c.k);
            prop->FramesPerSecond = 4.0f;
            prop->Frame = StartFrameBeforeLast(*prop);
            prop->PingPong = true;
            Add(c, prop);
            return;
        }
        case 4647: {
            auto prop = Prop(c, kind::KindSceneryFan, {-66.0f, -80.0f});
            prop->Depth = RandomDepth(c.k);
            prop->FramesPerSecond = 22.0f;
            prop->Shade = 90;
            prop->Frame = StartFrameBeforeLast(*prop);
            Add(c, prop);
            return;
        }
        case 4810:
        case 4812:
            // Each beam of the stack is a prop of its own, 20 units below the one before, with its
            // own depth and start frame.
            for (float y : {20.0f, 40.0f}) PairedProp(c, kind::KindSceneryStackedBeam, {36.0f, y}, 4, 0, true);
            return;
        case 4872:
            for (float y : {4.0f, 24.0f, 44.0f}) PairedProp(c, kind::KindSceneryStackedBeam, {36.0f, y}, 4, 0, true);
            return;
        case 4998:
        case 5002:
        case 4639:
        case 4879: {
            fw::Vector2 offset = id == 4998   ? fw::Vector2(44.0f, 8.0f)
                                 : id == 5002 ? fw::Vector2(4.0f, 8.0f)
                                 : id == 4639 ? fw::Vector2(8.0f, 44.0f)
                                              : fw::Vector2(8.0f, 4.0f);
            auto prop = Prop(c, kind::KindSceneryEdgeBeam, offset);
            prop->Depth = RandomDepth(c.k);
            prop->FramesPerSecond = 7.0f;
            if (id == 4998 || id == 5002) prop->Rotation = 90.0f;
            prop->Frame = StartFrameBeforeLast(*prop);
            Add(c, prop);
            return;
        }
        case 5227:
        case 5228:
            PairedProp(c, kind::KindSceneryTallLamp, {40.0f, 44.0f}, 7, 0, true);
            return;
        case 4987:
            PairedProp(c, kind::KindSceneryGlintBeam, {48.0f, 32.0f}, 7, 0, true);
            return;
        case 5107:
            PairedProp(c, kind::KindSceneryGlintBeam, {48.0f, 16.0f}, 7, 0, true);
            return;
        case 3722:
        case 4202:
        case 3902:
        case 4382:
        case 3739:
        case 4219:
        case 3919:
        case 4399: {
            // The eight ids combine a side, a height and a shade. Id 3902 gives x 52, the upper
            // heights and shade 186, so its glows sit at (52, 16) and (52, 44). Id 4219 gives x
            // -4, the lower heights and no shade, so they sit at (-4, 28) and (-4, 52).
            float x = (id == 3722 || id == 4202)   ? 48.0f
                      : (id == 3902 || id == 4382) ? 52.0f
                      : (id == 3739 || id == 4219) ? -4.0f
                                                   : -8.0f;
            bool low = id == 3722 || id == 4202 || id == 3739 || id == 4219;
            int shade = (id == 3722 || id == 3902 || id == 3739 || id == 3919) ? 186 : 0;
            PairedProp(c, kind::KindSceneryPairedGlow, {x, low ? 28.0f : 16.0f}, 7, shade, true);
            PairedProp(c, kind::KindSceneryPairedGlow, {x, low ? 52.0f : 44.0f}, 7, shade, true);
            return;
        }
        case 4150:
        case 4151:
        case 3670:
        case 3671: {
            // Two independent choices: 4151 and 3671 are the flipped ones, 3670 and 3671 the
            // shaded ones, so 3671 is both.
            bool flipped = id == 4151 || id == 3671;
            auto prop =
                Prop(c, kind::KindSceneryWallFlame, flipped ? fw::Vector2(32.0f, 16.0f) : fw::Vector2(0.0f, 16.0f));
            prop->PingPong = true;
            prop->Depth = RandomDepth(c.k);
            prop->FramesPerSecond = 7.0f;
            prop->Frame = StartFrameBeforeLast(*prop);
            prop->FlipHorizontal = flipped;
            if (id == 3670 || id == 3671) prop->Shade = 186;
            Add(c, prop);
            return;
        }
        case 6301:
            Decor(c, kind::KindDecor09, c.at + fw::Vector2(-72.0f, 16.0f), 2, 144, 0);
            return;
        case 6361:
            Decor(c, kind::KindDecor09, c.at + fw::Vector2(-40.0f, 16.0f), 2, 144, 0);
            return;
        case 6303:
            Decor(c, kind::KindDecor10, c.at + fw::Vector2(-83.0f, 16.0f), 1, 140, 0);
            return;
        case 6364:
            Decor(c, kind::KindDecor10, c.at + fw::Vector2(-52.0f, 16.0f), 1, 140, 0);
            return;
        default:
            // Marker ids are handled here; an ordinary tile id matches nothing there either and
            // makes no object.
            SpawnShared(c, id);
            return;
    }
}

}  // namespace tile_spawner
}  // namespace

void TileSpawner::Build(Level& level, LevelFileContext& context) {
    FindPlayfield(level);
    SpawnFromTiles(level, context);
}

void TileSpawner::FindPlayfield(Level& level) {
    const CollisionGrid& grid = level.Collision;
    // Whole-grid values come first, so they stand when there is no solid cell or when a run below
    // never meets an empty one.
    level.PlayfieldHeight = grid.Rows();
    level.PlayfieldWidth = grid.Columns();
    level.PlayfieldColumn = 0;
    level.PlayfieldRow = 0;
    for (int r = 0; r < grid.Rows(); ++r) {
        for (int c = 0; c < grid.Columns(); ++c) {
            if (grid(r, c) != collision::Solid) continue;
            level.PlayfieldColumn = c;
            level.PlayfieldRow = r;
            // Only the column of the first solid cell is followed, and only an Empty cell ends the
            // run; other non-solid values count as part of it. Starting at row 2 with the first
            // empty cell at row 12, the height is 10. If none is found in a grid of 30 rows the
            // height stays 30, not 28.
            for (int down = r; down < grid.Rows(); ++down)
                if (grid(down, c) == collision::Empty) {
                    level.PlayfieldHeight = down - r;
                    break;
                }
            for (int right = c; right < grid.Columns(); ++right)
                if (grid(r, right) == collision::Empty) {
                    level.PlayfieldWidth = right - c;
                    break;
                }
            // Leaves both loops, so later solid cells cannot move the playfield.
            return;
        }
    }
}

void TileSpawner::SpawnFromTiles(Level& level, LevelFileContext& context) {
    // The part may stand anywhere in the name, and the match is case-sensitive. Renaming a level
    // can therefore switch it to the other table.
    const bool fullTable = level.Name.find(levelname::LevelNamePartTileSpawns) != std::string::npos;
    // Layers are numbered from 1, while LayerParallax is indexed from 0, hence the k - 1 below.
    for (int k = 1; k <= Level::LayerCount; ++k) {
        const TileLayer& layer = level.Layer(k);
        // A fresh generator of the layer's own for the scattered props, seeded by default: the shared
        // generator's draws stay those of the tiles (a seeded run seeds the defaults too).
        fw::Random layerRandom;
        // Row by row, left to right: this order fixes both the order of the level's lists and
        // which draw each tile receives.
        for (int r = 0; r < layer.Height(); ++r) {
            for (int col = 0; col < layer.Width(); ++col) {
                const int id = layer.Cell(r, col).Id;
                if (id == 0) continue;
                // The values follow the order of SpawnCell's fields, so reordering the struct
                // means reordering them here. The column gives x and the row gives y: row 2,
                // column 5 starts at (5 * CellSize, 2 * CellSize).
                tile_spawner::SpawnCell cell{
                    level,
                    context,
                    k,
                    r,
                    col,
                    fw::Vector2(static_cast<float>(Level::CellSize * col), static_cast<float>(Level::CellSize * r)),
                    level.LayerParallax[static_cast<size_t>(k - 1)]};
                if (fullTable)
                    tile_spawner::SpawnFull(cell, id, layerRandom);
                else
                    tile_spawner::SpawnShort(cell, id);
            }
        }
    }
}

}  // namespace game
