/*
 * Draws a room's tile layers with parallax, turns level names into file paths, and keeps the lists
 * of foes in step. Drawing first works out each layer's shift and cell range from the camera,
 * then, if the batch allows it, finds the tiles hidden under later opaque ones, and last draws the
 * remaining cells layer by layer. Both drawing passes use the same ranges and the same alpha rule.
 * What is learnt of a tile's opacity is kept between frames for as long as its tileset texture
 * stays the same.
 */
#include "level/Level.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <vector>

#include "fw/ContentManager.h"
#include "fw/Log.h"
#include "fw/SpriteBatch.h"
#include "fw/Texture2D.h"
#include "level/CollisionValues.h"
#include "level/DecorSprite.h"
#include "level/LevelKeys.h"
#include "level/LevelValues.h"
#include "level/SceneryProp.h"
#include "level/TileCover.h"
#include "names/AssetNames.h"
#include "names/LevelNames.h"
#include "shared/Camera.h"
#include "shared/GameState.h"

namespace game {

static_assert(key::KeyLayerParallaxXs.size() == Level::LayerCount &&
                  key::KeyLayerParallaxYs.size() == Level::LayerCount,
              "the settings object names every tile layer's parallax factor");

namespace {
namespace level {

// Defaults of the two settings texts before a settings object sets them.
const char* const DefaultSettingsTextA = "none";
const char* const DefaultSettingsTextB = "default";

// A tile's square: its 16-texel source drawn four times larger about its centre.
constexpr float TileScale = 4.0f;
// Half of the 16-texel source, so the position given to a draw is the tile's centre and a quarter
// turn leaves it in its cell.
const fw::Vector2 TileOrigin(8.0f, 8.0f);
// Tile layers from this one on fade where a fading cover is see-through.
constexpr int FadingLayer = 8;

float CellCentre(int cell) { return static_cast<float>(cell * Level::CellSize + Level::CellSize / 2); }

// Ids that draw a tile: not empty, not a marker of the tile builder, within the nine tilesets.
bool DrawnAsTile(int id) {
    // These ids lie inside the range of the nine tilesets (9 * 3600 = 32400), so the upper bound
    // alone would let them through to be drawn.
    constexpr int FirstBuilderMarker = 10821;
    constexpr int LastBuilderMarker = 10825;
    return id > 0 && (id < FirstBuilderMarker || id > LastBuilderMarker) &&
           id <= Level::LayerCount * Level::TilesPerSet;
}

// The quarter turn a cell's flags ask for (diagonal with a mirror), 0 for none.
float QuarterTurn(const TileCell& cell) {
    // With all three flags set the first test wins and the turn is positive.
    const float quarterTurn = fw::PiOver2;
    if (cell.FlipHorizontal && cell.FlipDiagonal) return quarterTurn;
    if (cell.FlipVertical && cell.FlipDiagonal) return -quarterTurn;
    return 0.0f;
}

// The tile's square in its tileset: 60 tiles a row of 16 texels.
fw::Rectangle TileSource(int id) {
    constexpr int TilesPerRow = 60;
    constexpr int TileTexels = 16;
    // Ids start at 1, hence the subtraction. Id 3661 gives local 60, which is column 0 of row 1,
    // so the source starts at texel (0, 16).
    const int local = (id - 1) % Level::TilesPerSet;
    return {TileTexels * (local % TilesPerRow), TileTexels * (local / TilesPerRow), TileTexels, TileTexels};
}

// White at the given alpha, premultiplied: every channel is the alpha (a negative one is clear).
fw::Color TileColour(int alpha) {
    // The clamp comes before the cast because a cast alone would wrap: 256 would become 0 and -1
    // would become 255.
    auto a = static_cast<uint8_t>(std::clamp(alpha, 0, 255));
    return {a, a, a, a};
}

}  // namespace level
}  // namespace

Level::Level()
    : SettingsTextA(level::DefaultSettingsTextA), SettingsTextB(level::DefaultSettingsTextB), Collision(2, 2) {}

Level::~Level() = default;

// Tells whether a name can be joined to the level folder without leaving it. PathFor does not ask
// this itself, so a caller with a name from outside must ask first, as FileExists does.
bool Level::IsSafeLevelName(const std::string& levelName) {
    if (levelName.empty() || levelName.size() > levelvalue::MaxLevelNameBytes) return false;
    if (levelName == "." || levelName.find("..") != std::string::npos) return false;
    constexpr unsigned char Delete = 0x7F;
    // The bytes are read as unsigned so that those above 0x7F, as in UTF-8 names, do not turn
    // negative where char is signed and get refused as control characters.
    for (const unsigned char c : levelName)
        if (c == '/' || c == '\\' || c == ':' || c < ' ' || c == Delete) return false;
    return true;
}

std::string Level::WithSuffix(std::string_view levelName) {
    // Taking the stem first keeps a name that already has the suffix from getting it twice.
    return std::string(Stem(levelName)) + levelname::LevelFileSuffix;
}

void Level::AddFileFoe(const std::shared_ptr<Enemy>& foe) {
    Foes.push_back(foe);
    // FileFoes holds a foe once and in the order of first adding, so adding one again leaves its
    // place in the file's order alone. Foes has no such check.
    if (std::find(FileFoes.begin(), FileFoes.end(), foe) == FileFoes.end()) FileFoes.push_back(foe);
}

void Level::ForgetFileFoe(const std::shared_ptr<Enemy>& foe) {
    // Foes are matched by pointer, not by content, and one that is in neither list changes
    // nothing.
    std::erase(Foes, foe);
    std::erase(FileFoes, foe);
}

std::string Level::PathFor(const std::string& levelName) {
    std::string root = GameState::Content != nullptr ? GameState::Content->RootDirectory() : asset::AssetContentRoot;
    return root + "/" + levelname::LevelFolderPrefix + WithSuffix(levelName);
}

bool Level::FileExists(const std::string& levelName) {
    if (!IsSafeLevelName(levelName)) return false;
    // Never throws: a path the file system refuses is logged and answers no.
    std::error_code error;
    const bool found = std::filesystem::is_regular_file(PathFor(levelName), error);
    if (error) fw::Log::Line("Level file " + PathFor(levelName) + " cannot be checked: " + error.message());
    return found && !error;
}

fw::Rectangle Level::PlayfieldBounds() const {
    return {PlayfieldColumn * CellSize, PlayfieldRow * CellSize, PlayfieldWidth * CellSize, PlayfieldHeight * CellSize};
}

void Level::DrawTiles(fw::SpriteBatch& batch) {
    std::shared_ptr<Camera> camera = GameState::CameraInstance;
    if (!camera) return;
    DrawTiles(batch, camera->Position, camera->View);
}

// Gives, for each layer, the whole-unit parallax shift and the half-open range of cells to draw.
// DrawTiles hands the same result to the hidden-tile search and to its own loops, so the two agree
// on where each cell lies.
std::vector<DrawnLayer> Level::DrawnLayers(fw::Vector2 cameraPosition, const fw::Rectangle& view,
                                           bool wholeLayers) const {
    const int rows = Collision.Rows();
    const int columns = Collision.Columns();
    const int firstColumn = std::max(view.X / CellSize, 0);
    const int endColumn = std::min((view.X + view.Width) / CellSize, columns);
    const int firstRow = std::max(view.Y / CellSize, 0);
    const int endRow = std::min((view.Y + view.Height) / CellSize, rows);
    std::vector<DrawnLayer> drawn(LayerCount);
    for (int k = 1; k <= LayerCount; ++k) {
        if (EmptyLayers[static_cast<size_t>(k - 1)]) continue;
        const TileLayer& layer = Layer(k);
        const fw::Vector2 factor = LayerParallax[static_cast<size_t>(k - 1)];
        float sx = 0.0f;
        float sy = 0.0f;
        // Parallax works per axis and only in a playfield wider than 21 cells or higher than 11;
        // otherwise the shift stays 0. With factor 0.5 and camera X 1000.7, the position is cut to
        // 1000 and the shift is (1000 - 640) * 0.5 = 180. At X 640 every layer lines up with its
        // cells.
        if (PlayfieldWidth > 21)
            sx = static_cast<float>((std::trunc(static_cast<double>(cameraPosition.X)) - 640.0) * factor.X);
        if (PlayfieldHeight > 11)
            sy = static_cast<float>((std::trunc(static_cast<double>(cameraPosition.Y)) - 360.0) * factor.Y);
        // Tiles are drawn at their cell minus the shift, so the range must move the other way to
        // stay in view. The division cuts towards zero: a shift of two and a half cells moves the
        // range by two columns.
        const int shiftColumns = static_cast<int>(sx / static_cast<float>(CellSize));
        const int shiftRows = static_cast<int>(sy / static_cast<float>(CellSize));
        DrawnLayer& at = drawn[static_cast<size_t>(k - 1)];
        at.Shift = {static_cast<int>(std::trunc(sx)), static_cast<int>(std::trunc(sy))};
        at.FirstColumn = wholeLayers ? 0 : std::max(firstColumn + shiftColumns, 0);
        // Clamped again to the layer's own width, since endColumn was only held to the collision
        // grid. If the end falls at or before the start, the drawing loops do not run for this
        // layer.
        at.EndColumn = wholeLayers ? layer.Width() : std::min(endColumn + shiftColumns, layer.Width());
        at.FirstRow = wholeLayers ? 0 : std::max(firstRow + shiftRows, 0);
        at.EndRow = wholeLayers ? layer.Height() : std::min(endRow + shiftRows, layer.Height());
    }
    return drawn;
}

// Layers below 8 are always at 255. Where several fading covers hold the point, the last one in
// Covers decides, not the lowest: alphas 100 and then 200 give 200.
int Level::TileAlpha(int k, float centreX, float centreY) const {
    int alpha = 255;
    if (k < level::FadingLayer) return alpha;
    for (const std::shared_ptr<TileCover>& cover : Covers) {
        const int coverAlpha = cover->CoverAlpha();
        if (coverAlpha >= 255) continue;
        if (cover->CoversPoint(centreX, centreY)) alpha = coverAlpha;
    }
    return alpha;
}

bool Level::TileOpaque(int k, int row, int column) {
    const TileLayer& layer = Layer(k);
    if (!layer.Contains(row, column)) return false;
    const TileCell& cell = layer.Cell(row, column);
    // A quarter-turned tile's corners come out of a sine and a cosine, a hair off its cell.
    if (!level::DrawnAsTile(cell.Id) || level::QuarterTurn(cell) != 0.0f) return false;
    // Asked on every call and never cached, because a cover's alpha can change while the tile's
    // texels do not.
    if (TileAlpha(k, level::CellCentre(column), level::CellCentre(row)) < 255) return false;
    // The id was checked by DrawnAsTile above, so this is 0 to 8: id 3600 gives sheet 0 and id
    // 3601 gives sheet 1.
    const int sheet = (cell.Id - 1) / TilesPerSet;
    const std::shared_ptr<fw::Texture2D>& texture = GameState::TilesetTextures[static_cast<size_t>(sheet)];
    if (!texture) return false;
    if (tileOpaque_.size() != static_cast<size_t>(LayerCount * TilesPerSet))
        tileOpaque_.assign(LayerCount * TilesPerSet, -1);
    // Holding the texture by shared pointer keeps it alive, so a new tileset cannot turn up at the
    // old address and pass for the one already known.
    std::shared_ptr<fw::Texture2D>& known = opaqueSheets_[static_cast<size_t>(sheet)];
    if (known != texture) {
        // Another tileset since: what was known of its tiles no longer holds.
        std::fill_n(tileOpaque_.begin() + sheet * TilesPerSet, TilesPerSet, static_cast<int8_t>(-1));
        known = texture;
    }
    int8_t& opaque = tileOpaque_[static_cast<size_t>(cell.Id - 1)];
    // The texels are looked at once per tile id; later calls read the stored answer until the
    // sheet's texture changes.
    if (opaque < 0) opaque = texture->IsOpaque(level::TileSource(cell.Id)) ? 1 : 0;
    return opaque == 1;
}

void Level::DrawCollisionCell(fw::SpriteBatch& batch, int row, int column, float depth) const {
    fw::Color overlay;
    switch (Collision(row, column)) {
        case collision::Solid:
            overlay = fw::Color(0, 96, 0);
            break;
        case collision::OneWay:
            overlay = fw::Color::Yellow();
            break;
        case collision::Ladder:
            overlay = fw::Color::Blue();
            break;
        case collision::Spikes:
            overlay = fw::Color::Red();
            break;
        default:
            return;
    }
    // Uses the origin and scale of a tile, so the colour fills the same square a tile of this cell
    // would.
    batch.Draw(GameState::BlankTexture.get(), fw::Vector2(level::CellCentre(column), level::CellCentre(row)),
               fw::Rectangle(0, 0, 16, 16), overlay, 0.0f, level::TileOrigin, level::TileScale, fw::SpriteEffects::None,
               depth);
}

void Level::DrawTile(fw::SpriteBatch& batch, const TileCell& cell, fw::Vector2 centre, int alpha, float depth) const {
    fw::SpriteEffects effects = fw::SpriteEffects::None;
    const float rotation = level::QuarterTurn(cell);
    // On a turned tile the flip flags have already chosen the direction of the turn; applying them
    // again would mirror the picture as well.
    if (rotation == 0.0f) {
        if (cell.FlipHorizontal) effects = effects | fw::SpriteEffects::FlipHorizontally;
        if (cell.FlipVertical) effects = effects | fw::SpriteEffects::FlipVertically;
    }
    const int sheet = (cell.Id - 1) / TilesPerSet;
    batch.Draw(GameState::TilesetTextures[static_cast<size_t>(sheet)].get(), centre, level::TileSource(cell.Id),
               level::TileColour(alpha), rotation, level::TileOrigin, level::TileScale, effects, depth);
}

void Level::DrawTiles(fw::SpriteBatch& batch, fw::Vector2 cameraPosition, const fw::Rectangle& view, bool wholeLayers) {
    const std::vector<DrawnLayer> drawn = DrawnLayers(cameraPosition, view, wholeLayers);
    // Tiles under later layers' opaque tiles are left out where the batch's pixels show it exactly.
    const bool leaveHidden = batch.OpaqueTexelsReplace();
    // The search counts layers from 0 and TileOpaque from 1, hence the added one. It must run
    // before the loops below, which ask its result for each cell.
    if (leaveHidden)
        hiddenTiles_.Find(drawn, CellSize,
                          [this](size_t at, int r, int c) { return TileOpaque(static_cast<int>(at) + 1, r, c); });
    for (int k = 1; k <= LayerCount; ++k) {
        const DrawnLayer& at = drawn[static_cast<size_t>(k - 1)];
        const TileLayer& layer = Layer(k);
        // Layer 1 lies at 10 and layer 9 at 90; the steps of ten leave room for the collision
        // overlay at 9.
        const float depth = static_cast<float>(10 * k);
        for (int r = at.FirstRow; r < at.EndRow; ++r) {
            for (int c = at.FirstColumn; c < at.EndColumn; ++c) {
                // The developer's collision overlay.
                if (k == 1 && !GameState::DevelopmentFlag) DrawCollisionCell(batch, r, c, depth - 1.0f);
                const TileCell& cell = layer.Cell(r, c);
                if (!level::DrawnAsTile(cell.Id)) continue;
                // A turned tile is drawn even when marked hidden, since its corners may stand a
                // hair outside the cell that covers it.
                if (leaveHidden && level::QuarterTurn(cell) == 0.0f &&
                    hiddenTiles_.Hidden(static_cast<size_t>(k - 1), r, c))
                    continue;
                // The alpha is asked at the unshifted centre, the same point TileOpaque uses; only
                // the drawn position takes off the shift. If the two points differed, a tile could
                // be left out under one that is drawn see-through.
                const float centreX = level::CellCentre(c);
                const float centreY = level::CellCentre(r);
                DrawTile(
                    batch, cell,
                    fw::Vector2(centreX - static_cast<float>(at.Shift.X), centreY - static_cast<float>(at.Shift.Y)),
                    TileAlpha(k, centreX, centreY), depth);
            }
        }
    }
}

}  // namespace game
