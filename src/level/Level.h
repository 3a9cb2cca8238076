// One room of the world, built from its level map file (world/LevelReader.h reads it): nine tile
// layers for drawing, the collision grid, the playfield, the layers' parallax factors, and the live
// lists of everything placed in it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fw/Math.h"
#include "level/CollisionGrid.h"
#include "level/HiddenTiles.h"
#include "level/RoomRules.h"
#include "level/TileLayer.h"
#include "names/LevelNames.h"

namespace fw {
class SpriteBatch;
class Texture2D;
}  // namespace fw

namespace game {

class CameraZone;
class DecorSprite;
class Enemy;
class LevelObject;
class SceneryProp;
class TileCover;

class Level {
public:
    static constexpr int LayerCount = 9;
    static constexpr int TilesPerSet = 3600;  // global ids per tileset; tileset k holds 3600(k-1)+1 .. 3600k
    static constexpr int CellSize = CollisionGrid::CellSize;  // world units per cell
    static constexpr int MapPixel = 4;                        // world units per map pixel of the file

    // An empty level with the defaults: no file is read (tools and tests fill it by hand).
    Level();
    ~Level();
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    // A level name may reach a file path only as a plain name: not empty nor longer than a file name
    // can be, no separator, no "..", no control character. Every name a door, a save or a player's
    // level gives is asked.
    static bool IsSafeLevelName(const std::string& levelName);
    // A level's name without the level file suffix: "terminal" for "terminal" and for "terminal.tmx".
    // A door, an exit, a warp or a save may name a level either way; every comparison of two names
    // and every load goes through this, so that the two spellings are one level everywhere.
    static constexpr std::string_view Stem(std::string_view levelName) {
        constexpr std::string_view Suffix = levelname::LevelFileSuffix;
        return levelName.ends_with(Suffix) ? levelName.substr(0, levelName.size() - Suffix.size()) : levelName;
    }
    // The name of the level's file, the name a loaded level keeps: its stem and the suffix.
    static std::string WithSuffix(std::string_view levelName);
    // Where Load reads the level of that name.
    static std::string PathFor(const std::string& levelName);
    // A safe level name whose file is in the content's level folder.
    static bool FileExists(const std::string& levelName);

    // The name of the level file it was read from, whatever Name has become since; Name for a level
    // built by hand.
    const std::string& FileName() const { return fileName_.empty() ? Name : fileName_; }
    // The level was read from the file of its Name: FileName keeps that name whatever Name becomes.
    void KeepFileName() { fileName_ = Name; }
    // A lost life marks the level so that the respawn reloads the checkpoint's level from its file, even
    // the level he is in. While the mark stands (the death's two seconds, then the reload on its way) the
    // room's rules and frame steps wait; its name stays the room's, which the story's table, the saves and
    // the map answer to.
    void MarkForReload() { markedForReload_ = true; }
    bool MarkedForReload() const { return markedForReload_; }
    // The mark taken off again: the level stays after all (a respawn in place, a failed load).
    void TakeOffReloadMark() { markedForReload_ = false; }

    // What the room asks of the kinds in it (level/RoomRules.h). The room's set-up gives them on load;
    // a kind reads them (shared/RoomRulesHere.h for the current level's).
    template <class R>
    R& GiveRoomRules() {
        return rules_.Give<R>(Name);
    }
    template <class R>
    const R& RoomRulesOf() const {
        return markedForReload_ ? RoomRules::None<R>() : rules_.Of<R>(Name);
    }
    // The same room built again from its file without a load (the developer's rebuild key) keeps
    // the rules the load gave it.
    void KeepRoomRulesOf(const Level& before) { rules_ = before.rules_; }

    std::string Name;           // keeps the file suffix
    std::string SettingsTextA;  // set by the level settings object; the level-object editor writes it back
    std::string SettingsTextB;  // set by the level settings object; nothing reads it
    std::vector<std::shared_ptr<SceneryProp>> Scenery;
    std::vector<std::shared_ptr<DecorSprite>> Decorations;
    std::vector<std::shared_ptr<LevelObject>> Objects;
    std::vector<std::shared_ptr<Enemy>> Foes;
    // What the level file holds of its level objects and foes, in the file's order: all that it
    // placed, those that play has taken out of the lists above among them (a gift collected, a foe
    // killed), and those the editor put down, less those the editor took away. Play adds none of its
    // own. The editor's saves write these.
    std::vector<std::shared_ptr<LevelObject>> FileObjects;
    std::vector<std::shared_ptr<Enemy>> FileFoes;
    // Each cover and camera zone is also in Objects (objects/LevelObjectList.h adds and removes them).
    std::vector<std::shared_ptr<TileCover>> Covers;
    std::vector<std::shared_ptr<CameraZone>> CameraZones;
    CollisionGrid Collision;
    std::array<TileLayer, LayerCount> Layers;             // Layers[k - 1] is tile layer k; layer 1 is drawn first
    std::array<fw::Vector2, LayerCount> LayerParallax{};  // parallax factor of tile layer k at [k - 1]
    std::array<bool, LayerCount> EmptyLayers{};           // no tile anywhere in layer k at [k - 1]
    int PlayfieldColumn = 0;                              // the playfield's first cell
    int PlayfieldRow = 0;
    int PlayfieldWidth = 0;  // playfield size in cells
    int PlayfieldHeight = 0;
    int LoadWarnings = 0;    // values skipped while the file was read (each logged)
    int TextItemCount = 0;   // text items the file places
    int TextItemsFound = 0;  // ...of which the slot has found this many

    // A foe the level file holds (read from it or put down by the editor) joins the foes and the
    // file's foes; the editor's delete takes one out of both.
    void AddFileFoe(const std::shared_ptr<Enemy>& foe);
    void ForgetFileFoe(const std::shared_ptr<Enemy>& foe);

    TileLayer& Layer(int k) { return Layers[static_cast<size_t>(k - 1)]; }

    const TileLayer& Layer(int k) const { return Layers[static_cast<size_t>(k - 1)]; }
    // The playfield in world units.
    fw::Rectangle PlayfieldBounds() const;

    // Draws the tiles near the camera's view of every non-empty layer into a batch already begun with
    // the camera transform, sorted by depth (layer k at depth 10k).
    void DrawTiles(fw::SpriteBatch& batch);
    // The same for a given camera centre and view rectangle; wholeLayers draws every cell.
    void DrawTiles(fw::SpriteBatch& batch, fw::Vector2 cameraPosition, const fw::Rectangle& view,
                   bool wholeLayers = false);

    // Tile layers drawn with the camera centred on cameraPosition, 0 for their cells near the view
    // (or all of them), k - 1 for layer k; an empty layer draws no cell.
    std::vector<DrawnLayer> DrawnLayers(fw::Vector2 cameraPosition, const fw::Rectangle& view, bool wholeLayers) const;
    // The alpha of layer k's tile whose cell centre is at (centreX, centreY): below 255 under a
    // fading cover of the front layers.
    int TileAlpha(int k, float centreX, float centreY) const;
    // The tile at (row, column) of layer k writes opaque pixels over its whole cell.
    bool TileOpaque(int k, int row, int column);
    // Cells of the last DrawTiles left out as hidden under later layers' opaque tiles.
    int HiddenTileCount() const { return hiddenTiles_.HiddenCount(); }

private:
    void DrawCollisionCell(fw::SpriteBatch& batch, int row, int column, float depth) const;
    void DrawTile(fw::SpriteBatch& batch, const TileCell& cell, fw::Vector2 centre, int alpha, float depth) const;

    std::string fileName_;          // set by KeepFileName
    bool markedForReload_ = false;  // a lost life waits for its reload
    RoomRules rules_;               // given by the room's set-up
    HiddenTiles hiddenTiles_;       // the last DrawTiles' hidden cells
    // Per global tile id: 1 opaque, 0 not, -1 not yet known; for the tilesets in opaqueSheets_.
    std::vector<int8_t> tileOpaque_;
    std::array<std::shared_ptr<fw::Texture2D>, LayerCount> opaqueSheets_;
};

}  // namespace game
