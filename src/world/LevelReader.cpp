#include "world/LevelReader.h"

#include <array>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "fw/Log.h"
#include "level/Level.h"
#include "level/LevelFileContext.h"
#include "level/LevelKeys.h"
#include "level/LevelValues.h"
#include "world/DecorReader.h"
#include "world/FoeReader.h"
#include "world/LevelObjectReader.h"
#include "world/ObjectGroup.h"
#include "world/SceneryReader.h"
#include "world/TileSpawner.h"

namespace game {

namespace {
namespace level_reader {

// A part of the file the level cannot do without is missing or malformed: the load fails.
class FileError : public std::runtime_error {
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
        throw FileError(what + " has no valid width and height (\"" +
                        std::string(layer.attribute(key::KeyWidth).value()) + "\", \"" +
                        layer.attribute(key::KeyHeight).value() + "\")");
    width = *w;
    height = *h;
    pugi::xml_node data = layer.child(key::KeyElementData);
    if (!data) throw FileError(what + " has no data element");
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
            throw FileError(what + " has " + std::to_string(available) + " tiles for " + std::to_string(width) + " x " +
                            std::to_string(height) + " cells");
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
                throw FileError(what + " tile " + std::to_string(ids.size()) + " has the id \"" + gid.value() + "\"");
            ids.push_back(*value);
        }
    } else if (encoding == "csv") {
        // Read in place: a level's layers hold tens of thousands of cells, and a copy of each would be
        // most of its load.
        const std::string_view text = data.text().get();
        size_t start = 0;
        while (ids.size() < cells && start <= text.size()) {
            size_t comma = text.find(',', start);
            const std::string_view part =
                text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
            auto value = levelvalue::ParseUnsigned(part);
            if (!value)
                throw FileError(what + " tile " + std::to_string(ids.size()) + " has the id \"" + std::string(part) +
                                "\"");
            ids.push_back(*value);
            if (comma == std::string_view::npos) break;
            start = comma + 1;
        }
        if (ids.size() < cells)
            throw FileError(what + " has " + std::to_string(ids.size()) + " tiles for " + std::to_string(width) +
                            " x " + std::to_string(height) + " cells");
    } else {
        throw FileError(what + " uses the " + encoding + " encoding; levels use the XML or CSV tile encoding");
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

// The four object groups by their names (of two with one name, the first), in ObjectGroup's order;
// a level lacks none of them.
std::array<pugi::xml_node, 4> NamedGroups(const std::vector<pugi::xml_node>& groups) {
    std::array<pugi::xml_node, 4> named;
    for (size_t g = 0; g < named.size(); ++g) {
        const std::string wanted = ObjectGroup::GroupNames[g];
        for (const pugi::xml_node& group : groups)
            if (group.attribute(key::KeyName).value() == wanted) {
                named[g] = group;
                break;
            }
        if (!named[g])
            throw FileError("it has no object group named \"" + wanted + "\" among its " +
                            std::to_string(groups.size()) +
                            " object groups; a level has scenery, objects, foes and decorations");
    }
    return named;
}

// The map file as a document; a file that is missing, cannot be read or is no map fails.
pugi::xml_node ReadDocument(pugi::xml_document& document, const std::string& path) {
    pugi::xml_parse_result parsed = document.load_file(path.c_str());
    if (parsed.status == pugi::status_file_not_found) throw FileError("the file does not exist");
    if (parsed.status == pugi::status_io_error || parsed.status == pugi::status_out_of_memory)
        throw FileError("the file cannot be read");
    if (!parsed)
        throw FileError(std::string("not well-formed XML at byte ") + std::to_string(parsed.offset) + ": " +
                        parsed.description());
    pugi::xml_node map = document.document_element();
    if (std::string(map.name()) != key::KeyElementMap)
        throw FileError(std::string("the document element is <") + map.name() + ">, not <" + key::KeyElementMap + ">");
    return map;
}

// The parts of the map a level cannot do without, in their order: the nine tile layers and the
// collision layer, read into the level, and the four object groups found (scenery, objects, foes,
// decorations), left for their readers. Anything else an editor adds to the map is passed over.
std::array<pugi::xml_node, 4> ReadGrids(Level& level, const pugi::xml_node& map) {
    std::vector<pugi::xml_node> tilesets;
    std::vector<pugi::xml_node> layers;
    std::vector<pugi::xml_node> groups;
    for (pugi::xml_node child : map.children()) {
        std::string name = child.name();
        if (name == key::KeyElementTileset) tilesets.push_back(child);
        if (name == key::KeyElementLayer) layers.push_back(child);
        if (name == key::KeyElementObjectGroup) groups.push_back(child);
    }
    if (tilesets.size() < Level::LayerCount)
        throw FileError("it has " + std::to_string(tilesets.size()) + " tilesets; a level has 9");
    if (layers.size() < Level::LayerCount + 1)
        throw FileError("it has " + std::to_string(layers.size()) +
                        " layers; a level has 9 tile layers and a collision layer");
    const std::array<pugi::xml_node, 4> named = NamedGroups(groups);
    for (int k = 1; k <= Level::LayerCount; ++k) {
        level.Layer(k) = ReadTileLayer(layers[static_cast<size_t>(k - 1)], k);
        level.EmptyLayers[static_cast<size_t>(k - 1)] = level.Layer(k).IsEmpty();
    }
    level.Collision = ReadCollisionLayer(layers[Level::LayerCount]);
    return named;
}

// The whole map: its grids, then the four object groups by their readers, then what the tiles make.
void ReadFile(Level& level, const std::string& path, LevelFileContext& context) {
    pugi::xml_document document;
    const std::array<pugi::xml_node, 4> named = ReadGrids(level, ReadDocument(document, path));
    SceneryReader::Read(level, named[0], context);
    LevelObjectReader::Read(level, named[1], context);
    FoeReader::Read(level, named[2], context);
    DecorReader::Read(level, named[3], context);
    TileSpawner::Build(level, context);
}

// A level of that name and file, as a load names it.
std::shared_ptr<Level> NamedLevel(const std::string& levelName) {
    auto level = std::make_shared<Level>();
    level->Name = Level::WithSuffix(levelName);
    level->KeepFileName();
    return level;
}

}  // namespace level_reader
}  // namespace

std::shared_ptr<Level> LevelReader::Load(const std::string& levelName) {
    if (!Level::IsSafeLevelName(levelName)) {
        fw::Log::Line("Level \"" + levelName + "\" refused: a level name is a plain file name of the level folder");
        return nullptr;
    }
    return LoadFile(levelName, Level::PathFor(levelName));
}

std::shared_ptr<Level> LevelReader::ReadMap(const std::string& levelName) {
    if (!Level::IsSafeLevelName(levelName)) return nullptr;
    const std::string path = Level::PathFor(levelName);
    std::shared_ptr<Level> level = level_reader::NamedLevel(levelName);
    try {
        pugi::xml_document document;
        level_reader::ReadGrids(*level, level_reader::ReadDocument(document, path));
        TileSpawner::FindPlayfield(*level);
    } catch (const std::exception& e) {
        fw::Log::Line("Level " + path + " not read: " + e.what());
        return nullptr;
    }
    return level;
}

std::optional<fw::Rectangle> LevelReader::ReadPlayfield(const std::string& levelName) {
    const std::shared_ptr<Level> map = ReadMap(levelName);
    if (!map) return std::nullopt;
    return map->PlayfieldBounds();
}

std::shared_ptr<Level> LevelReader::LoadFile(const std::string& levelName, const std::string& path) {
    std::shared_ptr<Level> level = level_reader::NamedLevel(levelName);
    LevelFileContext context(path);
    try {
        level_reader::ReadFile(*level, path, context);
    } catch (const std::exception& e) {
        fw::Log::Line("Level " + path + " not loaded: " + e.what());
        return nullptr;
    }
    level->LoadWarnings = context.WarningCount();
    return level;
}

}  // namespace game
