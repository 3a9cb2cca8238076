#include "level/Level.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

#include <pugixml.hpp>

#include "enemies/Enemy.h"
#include "fw/ContentManager.h"
#include "fw/Log.h"
#include "fw/SpriteBatch.h"
#include "fw/Texture2D.h"
#include "level/CollisionValues.h"
#include "level/DecorSprite.h"
#include "level/LevelFileContext.h"
#include "level/LevelKeys.h"
#include "level/LevelValues.h"
#include "level/SceneryProp.h"
#include "names/AssetNames.h"
#include "names/LevelNames.h"
#include "objects/LevelObject.h"
#include "objects/structures/CameraZone.h"
#include "objects/structures/FadingCover.h"
#include "shared/Camera.h"
#include "shared/GameState.h"
#include "world/DecorReader.h"
#include "world/FoeReader.h"
#include "world/LevelObjectReader.h"
#include "world/SceneryReader.h"
#include "world/TileSpawner.h"

namespace game {

namespace {

// Defaults of the two settings texts before a settings object sets them.
const char* const kDefaultSettingsTextA = "none";
const char* const kDefaultSettingsTextB = "default";

// A part of the file the level cannot do without is missing or malformed: the load fails.
class LevelFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The global ids of a layer's cells, row by row: one tile element each (the tile-map XML
// encoding), or the comma-separated text of the CSV encoding. Fails unless there are at least
// width x height of them; the ones beyond are not read.
std::vector<uint32_t> ReadLayerIds(const pugi::xml_node& layer, const std::string& what, int& width, int& height) {
    auto w = levelvalue::ParseInt(layer.attribute(key::KeyWidth).value());
    auto h = levelvalue::ParseInt(layer.attribute(key::KeyHeight).value());
    if (!w || !h || *w < 0 || *h < 0)
        throw LevelFileError(what + " has no valid width and height (\"" +
                             std::string(layer.attribute(key::KeyWidth).value()) + "\", \"" +
                             layer.attribute(key::KeyHeight).value() + "\")");
    width = *w;
    height = *h;
    pugi::xml_node data = layer.child(key::KeyElementData);
    if (!data) throw LevelFileError(what + " has no data element");
    const uint64_t cells = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
    std::vector<uint32_t> ids;
    std::string encoding = data.attribute(key::KeyEncoding).value();
    if (encoding.empty()) {
        // Count first, so that a huge width and height cannot ask for more memory than the file has cells.
        uint64_t available = 0;
        for (pugi::xml_node tile = data.child(key::KeyElementTile); tile && available < cells;
             tile = tile.next_sibling(key::KeyElementTile))
            ++available;
        if (available < cells)
            throw LevelFileError(what + " has " + std::to_string(available) + " tiles for " + std::to_string(width) +
                                 " x " + std::to_string(height) + " cells");
        ids.reserve(static_cast<size_t>(cells));
        for (pugi::xml_node tile = data.child(key::KeyElementTile); ids.size() < cells;
             tile = tile.next_sibling(key::KeyElementTile)) {
            pugi::xml_attribute gid = tile.attribute(key::KeyGid);
            if (!gid) {
                ids.push_back(0);  // an empty cell as tile-map editors write it
                continue;
            }
            auto value = levelvalue::ParseUnsigned(gid.value());
            if (!value)
                throw LevelFileError(what + " tile " + std::to_string(ids.size()) + " has the id \"" + gid.value() +
                                     "\"");
            ids.push_back(*value);
        }
    } else if (encoding == "csv") {
        std::string text = data.text().get();
        size_t start = 0;
        while (ids.size() < cells && start <= text.size()) {
            size_t comma = text.find(',', start);
            std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            auto value = levelvalue::ParseUnsigned(part);
            if (!value)
                throw LevelFileError(what + " tile " + std::to_string(ids.size()) + " has the id \"" + part + "\"");
            ids.push_back(*value);
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        if (ids.size() < cells)
            throw LevelFileError(what + " has " + std::to_string(ids.size()) + " tiles for " + std::to_string(width) +
                                 " x " + std::to_string(height) + " cells");
    } else {
        throw LevelFileError(what + " uses the " + encoding + " encoding; levels use the XML or CSV tile encoding");
    }
    return ids;
}

TileLayer ReadTileLayer(const pugi::xml_node& layer, int k) {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> ids = ReadLayerIds(layer, "tile layer " + std::to_string(k), width, height);
    TileLayer cells(width, height);
    for (size_t i = 0; i < ids.size(); ++i) {
        int row = static_cast<int>(i / static_cast<size_t>(width));
        int column = static_cast<int>(i % static_cast<size_t>(width));
        cells.Cell(row, column) = TileCell::FromGlobalId(ids[i]);
    }
    return cells;
}

CollisionGrid ReadCollisionLayer(const pugi::xml_node& layer) {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> ids = ReadLayerIds(layer, "collision layer", width, height);
    CollisionGrid grid(height, width);
    for (size_t i = 0; i < ids.size(); ++i)
        grid.Set(static_cast<int>(i / static_cast<size_t>(width)), static_cast<int>(i % static_cast<size_t>(width)),
                 static_cast<int32_t>(ids[i]));
    return grid;
}

// A tile's square: its 16-texel source drawn four times larger about its centre.
constexpr float TileScale = 4.0f;
const fw::Vector2 TileOrigin(8.0f, 8.0f);
// Tile layers from this one on fade where a fading cover is see-through.
constexpr int FadingLayer = 8;

float CellCentre(int cell) { return static_cast<float>(cell * Level::CellSize + Level::CellSize / 2); }

// Ids that draw a tile: not empty, not a marker of the tile builder, within the nine tilesets.
bool DrawnAsTile(int id) {
    constexpr int FirstBuilderMarker = 10821;
    constexpr int LastBuilderMarker = 10825;
    return id > 0 && (id < FirstBuilderMarker || id > LastBuilderMarker) &&
           id <= Level::LayerCount * Level::TilesPerSet;
}

// The quarter turn a cell's flags ask for (diagonal with a mirror), 0 for none.
float QuarterTurn(const TileCell& cell) {
    const float quarterTurn = fw::PiOver2;
    if (cell.FlipHorizontal && cell.FlipDiagonal) return quarterTurn;
    if (cell.FlipVertical && cell.FlipDiagonal) return -quarterTurn;
    return 0.0f;
}

// The tile's square in its tileset: 60 tiles a row of 16 texels.
fw::Rectangle TileSource(int id) {
    constexpr int TilesPerRow = 60;
    constexpr int TileTexels = 16;
    const int local = (id - 1) % Level::TilesPerSet;
    return {TileTexels * (local % TilesPerRow), TileTexels * (local / TilesPerRow), TileTexels, TileTexels};
}

// White at the given alpha, premultiplied: every channel is the alpha (a negative one is clear).
fw::Color TileColour(int alpha) {
    auto a = static_cast<uint8_t>(std::clamp(alpha, 0, 255));
    return {a, a, a, a};
}

}  // namespace

Level::Level() : SettingsTextA(kDefaultSettingsTextA), SettingsTextB(kDefaultSettingsTextB), Collision(2, 2) {}

Level::~Level() = default;

bool Level::IsSafeLevelName(const std::string& levelName) {
    if (levelName.empty() || levelName.size() > levelvalue::MaxLevelNameBytes) return false;
    if (levelName.find('/') != std::string::npos || levelName.find('\\') != std::string::npos) return false;
    if (levelName.find("..") != std::string::npos) return false;
    if (levelName.find(':') != std::string::npos) return false;
    return levelName.find('\0') == std::string::npos;
}

std::string Level::WithSuffix(const std::string& levelName) {
    if (levelName.find(levelname::LevelFileSuffix) != std::string::npos) return levelName;
    return levelName + levelname::LevelFileSuffix;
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

std::shared_ptr<Level> Level::Load(const std::string& levelName) {
    if (!IsSafeLevelName(levelName)) {
        fw::Log::Line("Level \"" + levelName + "\" refused: a level name is a plain file name of the level folder");
        return nullptr;
    }
    return LoadFile(levelName, PathFor(levelName));
}

std::optional<fw::Rectangle> Level::ReadPlayfield(const std::string& levelName) {
    if (!IsSafeLevelName(levelName)) return std::nullopt;
    pugi::xml_document document;
    if (!document.load_file(PathFor(levelName).c_str())) return std::nullopt;
    std::vector<pugi::xml_node> layers;
    for (pugi::xml_node child : document.document_element().children(key::KeyElementLayer)) layers.push_back(child);
    if (layers.size() < LayerCount + 1) return std::nullopt;
    try {
        Level level;
        level.Collision = ReadCollisionLayer(layers[LayerCount]);
        TileSpawner::FindPlayfield(level);
        return level.PlayfieldBounds();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::shared_ptr<Level> Level::LoadFile(const std::string& levelName, const std::string& path) {
    auto level = std::make_shared<Level>();
    level->Name = WithSuffix(levelName);
    level->fileName_ = level->Name;
    LevelFileContext context(path);
    try {
        level->ReadFile(path, context);
    } catch (const LevelFileError& e) {
        fw::Log::Line("Level " + path + " not loaded: " + e.what());
        return nullptr;
    } catch (const std::exception& e) {
        fw::Log::Line("Level " + path + " not loaded: " + e.what());
        return nullptr;
    }
    level->LoadWarnings = context.WarningCount();
    return level;
}

void Level::ReadFile(const std::string& path, LevelFileContext& context) {
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_file(path.c_str());
    if (parsed.status == pugi::status_file_not_found) throw LevelFileError("the file does not exist");
    if (parsed.status == pugi::status_io_error || parsed.status == pugi::status_out_of_memory)
        throw LevelFileError("the file cannot be read");
    if (!parsed)
        throw LevelFileError(std::string("not well-formed XML at byte ") + std::to_string(parsed.offset) + ": " +
                             parsed.description());
    pugi::xml_node map = document.document_element();
    if (std::string(map.name()) != key::KeyElementMap)
        throw LevelFileError(std::string("the document element is <") + map.name() + ">, not <" + key::KeyElementMap +
                             ">");

    // The parts by kind, in document order; anything else an editor adds to the map is passed over.
    std::vector<pugi::xml_node> tilesets;
    std::vector<pugi::xml_node> layers;
    std::vector<pugi::xml_node> groups;
    for (pugi::xml_node child : map.children()) {
        std::string name = child.name();
        if (name == key::KeyElementTileset) tilesets.push_back(child);
        if (name == key::KeyElementLayer) layers.push_back(child);
        if (name == key::KeyElementObjectGroup) groups.push_back(child);
    }
    if (tilesets.size() < LayerCount)
        throw LevelFileError("it has " + std::to_string(tilesets.size()) + " tilesets; a level has 9");
    if (layers.size() < LayerCount + 1)
        throw LevelFileError("it has " + std::to_string(layers.size()) +
                             " layers; a level has 9 tile layers and a collision layer");
    if (groups.size() < 4)
        throw LevelFileError("it has " + std::to_string(groups.size()) +
                             " object groups; a level has scenery, objects, foes and decorations");

    for (int k = 1; k <= LayerCount; ++k) {
        Layer(k) = ReadTileLayer(layers[static_cast<size_t>(k - 1)], k);
        EmptyLayers[static_cast<size_t>(k - 1)] = Layer(k).IsEmpty();
    }
    Collision = ReadCollisionLayer(layers[LayerCount]);
    ReadScenery(groups[0], context);
    ReadLevelObjects(groups[1], context);
    ReadFoes(groups[2], context);
    ReadDecor(groups[3], context);
    BuildFromTiles(context);
}

fw::Rectangle Level::PlayfieldBounds() const {
    return {PlayfieldColumn * CellSize, PlayfieldRow * CellSize, PlayfieldWidth * CellSize, PlayfieldHeight * CellSize};
}

void Level::AddObject(const std::shared_ptr<LevelObject>& object) {
    Objects.push_back(object);
    if (auto cover = std::dynamic_pointer_cast<FadingCover>(object)) Covers.push_back(cover);
    if (auto zone = std::dynamic_pointer_cast<CameraZone>(object)) CameraZones.push_back(zone);
}

bool Level::RemoveObject(const std::shared_ptr<LevelObject>& object) {
    auto it = std::find(Objects.begin(), Objects.end(), object);
    if (it == Objects.end()) return false;
    Objects.erase(it);
    std::erase_if(Covers, [&](const auto& c) { return c == object; });
    std::erase_if(CameraZones, [&](const auto& z) { return z == object; });
    object->Alive = false;
    return true;
}

void Level::ReadScenery(const pugi::xml_node& group, LevelFileContext& context) {
    SceneryReader::Read(*this, group, context);
}

void Level::ReadLevelObjects(const pugi::xml_node& group, LevelFileContext& context) {
    LevelObjectReader::Read(*this, group, context);
}

void Level::ReadFoes(const pugi::xml_node& group, LevelFileContext& context) { FoeReader::Read(*this, group, context); }

void Level::ReadDecor(const pugi::xml_node& group, LevelFileContext& context) {
    DecorReader::Read(*this, group, context);
}

void Level::BuildFromTiles(LevelFileContext& context) { TileSpawner::Build(*this, context); }

void Level::DrawTiles(fw::SpriteBatch& batch) {
    std::shared_ptr<Camera> camera = GameState::CameraInstance;
    if (!camera) return;
    DrawTiles(batch, camera->Position, camera->View);
}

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
        if (PlayfieldWidth > 21)
            sx = static_cast<float>((std::trunc(static_cast<double>(cameraPosition.X)) - 640.0) * factor.X);
        if (PlayfieldHeight > 11)
            sy = static_cast<float>((std::trunc(static_cast<double>(cameraPosition.Y)) - 360.0) * factor.Y);
        const int shiftColumns = static_cast<int>(sx / static_cast<float>(CellSize));
        const int shiftRows = static_cast<int>(sy / static_cast<float>(CellSize));
        DrawnLayer& at = drawn[static_cast<size_t>(k - 1)];
        at.Shift = {static_cast<int>(std::trunc(sx)), static_cast<int>(std::trunc(sy))};
        at.FirstColumn = wholeLayers ? 0 : std::max(firstColumn + shiftColumns, 0);
        at.EndColumn = wholeLayers ? layer.Width() : std::min(endColumn + shiftColumns, layer.Width());
        at.FirstRow = wholeLayers ? 0 : std::max(firstRow + shiftRows, 0);
        at.EndRow = wholeLayers ? layer.Height() : std::min(endRow + shiftRows, layer.Height());
    }
    return drawn;
}

int Level::TileAlpha(int k, float centreX, float centreY) const {
    int alpha = 255;
    if (k < FadingLayer) return alpha;
    for (const std::shared_ptr<FadingCover>& cover : Covers) {
        if (cover->Alpha >= 255) continue;
        if (cover->Position.X < centreX && centreX < cover->Position.X + cover->Size.X && cover->Position.Y < centreY &&
            centreY < cover->Position.Y + cover->Size.Y)
            alpha = cover->Alpha;
    }
    return alpha;
}

bool Level::TileOpaque(int k, int row, int column) {
    const TileLayer& layer = Layer(k);
    if (!layer.Contains(row, column)) return false;
    const TileCell& cell = layer.Cell(row, column);
    // A quarter-turned tile's corners come out of a sine and a cosine, a hair off its cell.
    if (!DrawnAsTile(cell.Id) || QuarterTurn(cell) != 0.0f) return false;
    if (TileAlpha(k, CellCentre(column), CellCentre(row)) < 255) return false;
    const int sheet = (cell.Id - 1) / TilesPerSet;
    const std::shared_ptr<fw::Texture2D>& texture = GameState::TilesetTextures[static_cast<size_t>(sheet)];
    if (!texture) return false;
    if (tileOpaque_.size() != static_cast<size_t>(LayerCount * TilesPerSet))
        tileOpaque_.assign(LayerCount * TilesPerSet, -1);
    std::shared_ptr<fw::Texture2D>& known = opaqueSheets_[static_cast<size_t>(sheet)];
    if (known != texture) {
        // Another tileset since: what was known of its tiles no longer holds.
        std::fill_n(tileOpaque_.begin() + sheet * TilesPerSet, TilesPerSet, static_cast<int8_t>(-1));
        known = texture;
    }
    int8_t& opaque = tileOpaque_[static_cast<size_t>(cell.Id - 1)];
    if (opaque < 0) opaque = texture->IsOpaque(TileSource(cell.Id)) ? 1 : 0;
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
    batch.Draw(GameState::BlankTexture.get(), fw::Vector2(CellCentre(column), CellCentre(row)),
               fw::Rectangle(0, 0, 16, 16), overlay, 0.0f, TileOrigin, TileScale, fw::SpriteEffects::None, depth);
}

void Level::DrawTile(fw::SpriteBatch& batch, const TileCell& cell, fw::Vector2 centre, int alpha, float depth) const {
    fw::SpriteEffects effects = fw::SpriteEffects::None;
    const float rotation = QuarterTurn(cell);
    if (rotation == 0.0f) {
        if (cell.FlipHorizontal) effects = effects | fw::SpriteEffects::FlipHorizontally;
        if (cell.FlipVertical) effects = effects | fw::SpriteEffects::FlipVertically;
    }
    const int sheet = (cell.Id - 1) / TilesPerSet;
    batch.Draw(GameState::TilesetTextures[static_cast<size_t>(sheet)].get(), centre, TileSource(cell.Id),
               TileColour(alpha), rotation, TileOrigin, TileScale, effects, depth);
}

void Level::DrawTiles(fw::SpriteBatch& batch, fw::Vector2 cameraPosition, const fw::Rectangle& view, bool wholeLayers) {
    const std::vector<DrawnLayer> drawn = DrawnLayers(cameraPosition, view, wholeLayers);
    // Tiles under later layers' opaque tiles are left out where the batch's pixels show it exactly.
    const bool leaveHidden = batch.OpaqueTexelsReplace();
    if (leaveHidden)
        hiddenTiles_.Find(drawn, CellSize,
                          [this](size_t at, int r, int c) { return TileOpaque(static_cast<int>(at) + 1, r, c); });
    for (int k = 1; k <= LayerCount; ++k) {
        const DrawnLayer& at = drawn[static_cast<size_t>(k - 1)];
        const TileLayer& layer = Layer(k);
        const float depth = static_cast<float>(10 * k);
        for (int r = at.FirstRow; r < at.EndRow; ++r) {
            for (int c = at.FirstColumn; c < at.EndColumn; ++c) {
                // The developer's collision overlay.
                if (k == 1 && !GameState::DevelopmentFlag) DrawCollisionCell(batch, r, c, depth - 1.0f);
                const TileCell& cell = layer.Cell(r, c);
                if (!DrawnAsTile(cell.Id)) continue;
                if (leaveHidden && QuarterTurn(cell) == 0.0f && hiddenTiles_.Hidden(static_cast<size_t>(k - 1), r, c))
                    continue;
                const float centreX = CellCentre(c);
                const float centreY = CellCentre(r);
                DrawTile(
                    batch, cell,
                    fw::Vector2(centreX - static_cast<float>(at.Shift.X), centreY - static_cast<float>(at.Shift.Y)),
                    TileAlpha(k, centreX, centreY), depth);
            }
        }
    }
}

}  // namespace game
