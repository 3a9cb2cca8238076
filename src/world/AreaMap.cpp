/*
 * Turns the area-map XML into a list of room rectangles measured in map cells, then paints some of
 * those rooms with pieces cut from two map pictures. Both constructors go through LoadMapFile,
 * which finds the room group and hands it to ReadRooms. Draw looks up the level name and the
 * progress record in GameState on each call, so the picture follows play without the map being
 * told of changes.
 */
#include "world/AreaMap.h"

#include <charconv>
#include <memory>

#include <pugixml.hpp>

#include "combat/TextureRegistry.h"
#include "fw/ContentManager.h"
#include "fw/Log.h"
#include "fw/SpriteBatch.h"
#include "fw/Texture2D.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/KeyNames.h"
#include "progress/ProgressRecord.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace area_map {

constexpr int FilePixelsPerCell = 16;
// The room group is the root's eleventh child node (tilesets and the label group come before it).
constexpr int RoomGroupIndex = 10;

// The whole attribute must be one integer: a missing one, "12.5" or "12px" returns false and
// leaves cells untouched. The division is done on integers, so a file value of 40 gives 2 cells,
// not 2.5.
bool ReadCells(const pugi::xml_node& room, const char* key, float& cells) {
    const std::string text = room.attribute(key).as_string();
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return false;
    cells = static_cast<float>(value / FilePixelsPerCell);
    return true;
}

fw::Rectangle Cells(fw::Vector2 position, fw::Vector2 size) {
    return fw::Rectangle(static_cast<int>(position.X), static_cast<int>(position.Y), static_cast<int>(size.X),
                         static_cast<int>(size.Y));
}

}  // namespace area_map
}  // namespace

AreaMap::AreaMap() {
    const std::string root =
        GameState::Content != nullptr ? GameState::Content->RootDirectory() : std::string(asset::AssetContentRoot);
    LoadMapFile(root + "/" + asset::AssetAreaMapFile);
}

AreaMap::AreaMap(const std::string& path) { LoadMapFile(path); }

void AreaMap::LoadMapFile(const std::string& path) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_file(path.c_str());
    if (!parsed) {
        fw::Log::Line("Area map \"" + path + "\" unreadable: " + parsed.description() + "; the map shows no rooms");
        return;
    }
    // The group is found by its place among the root's children, not by its name, so the order of
    // the file's layers matters. The loop stops early when the siblings run out, and the null node
    // is then caught by the check below.
    pugi::xml_node group = document.document_element().first_child();
    for (int i = 0; i < area_map::RoomGroupIndex && group; ++i) group = group.next_sibling();
    if (!group || group.type() != pugi::node_element) {
        fw::Log::Line("Area map \"" + path + "\" has no room group; the map shows no rooms");
        return;
    }
    ReadRooms(group);
}

void AreaMap::ReadRooms(const pugi::xml_node& group) {
    for (pugi::xml_node object = group.first_child(); object; object = object.next_sibling()) {
        if (object.type() != pugi::node_element) continue;
        MapRoom room;
        if (!area_map::ReadCells(object, key::KeyX, room.Position.X) ||
            !area_map::ReadCells(object, key::KeyY, room.Position.Y) ||
            !area_map::ReadCells(object, key::KeyWidth, room.Size.X) ||
            !area_map::ReadCells(object, key::KeyHeight, room.Size.Y)) {
            fw::Log::Line("Area map: a room without a whole-number position and size is skipped");
            continue;
        }
        // The object's first child is taken as its property list. If several properties carry the
        // room-name key, the last one wins; a room whose Name stays unset fails all three room
        // tests and is never drawn.
        if (pugi::xml_node properties = object.first_child())
            for (pugi::xml_node property = properties.first_child(); property; property = property.next_sibling())
                if (std::string(property.attribute(key::KeyName).as_string()) == key::KeyRoomName)
                    room.Name = property.attribute(key::KeyValue).as_string();
        Rooms.push_back(std::move(room));
    }
}

// Containment counts in both directions, so a room "Hall" matches the level "Hall_b" and a room
// "Hall_b" matches the level "Hall".
bool AreaMap::IsCurrent(const MapRoom& room, const std::string& levelName) {
    // An empty name on either side would be contained in everything.
    if (!room.Name || room.Name->empty() || levelName.empty()) return false;
    const std::string& name = *room.Name;
    return name == levelName || name.find(levelName) != std::string::npos || levelName.find(name) != std::string::npos;
}

bool AreaMap::IsObjective(const MapRoom& room) {
    const std::shared_ptr<ProgressRecord> progress = GameState::ProgressRecordInstance;
    if (!room.Name || !progress) return false;
    const int story = progress->StoryProgress;
    // The story value indexes ObjectiveLevels below, so a value outside the table means no
    // objective instead of a read past its end.
    if (story < 0 || story >= ProgressRecord::StoryProgressCount) return false;
    return *room.Name == progress->ObjectiveLevels[static_cast<size_t>(story)];
}

bool AreaMap::IsVisited(const MapRoom& room) {
    const std::shared_ptr<ProgressRecord> progress = GameState::ProgressRecordInstance;
    return room.Name && progress && progress->HasVisited(*room.Name);
}

void AreaMap::Draw(fw::SpriteBatch& batch, int blinkMs) {
    const std::shared_ptr<TextureRegistry> registry = GameState::TextureRegistryInstance;
    const std::shared_ptr<fw::Texture2D> lower = registry ? registry->Get(asset::AssetAreaMapLower) : nullptr;
    const std::shared_ptr<fw::Texture2D> upper = registry ? registry->Get(asset::AssetAreaMapUpper) : nullptr;
    const std::string levelName = GameState::CurrentLevelName();
    const fw::Vector2 origin(0.0f, 0.0f);
    // A room's rectangle is both its place on the target and the piece cut from the texture, one
    // texel per cell: a room at 10,4 of size 6x3 copies texels 10 to 15 across and 4 to 6 down to
    // the same spot.
    auto picture = [&](const std::shared_ptr<fw::Texture2D>& texture, const MapRoom& room) {
        batch.Draw(texture, room.Position, area_map::Cells(room.Position, room.Size), fw::Color::White(), 0.0f, origin,
                   1.0f, fw::SpriteEffects::None, 1.0f);
    };
    for (const MapRoom& room : Rooms) {
        if (!IsVisited(room) && !IsCurrent(room, levelName) && !IsObjective(room)) continue;
        picture(lower, room);
        picture(upper, room);
    }
    const fw::Color green(20, 250, 20);
    const fw::Color yellow(255, 255, 50);
    // Highlights wait for a second pass so that they come after every plain room. All draws share
    // one depth, so the layering rests on the order of calls.
    for (const MapRoom& room : Rooms) {
        const bool current = IsCurrent(room, levelName);
        const bool objective = IsObjective(room);
        if (!current && !objective) continue;
        // On a clock of 0 to 999 the lit part runs from 401 to 999. A room that is both current
        // and objective swaps between green and yellow, while a room that is only one of them
        // shows its colour when lit and no tint otherwise.
        const bool lit = blinkMs > 400;
        std::optional<fw::Color> colour;
        if (current && objective)
            colour = lit ? green : yellow;
        else if (lit)
            colour = current ? green : yellow;
        if (colour)
            batch.Draw(GameState::FadeTexture, room.Position,
                       fw::Rectangle(0, 0, static_cast<int>(room.Size.X), static_cast<int>(room.Size.Y)), *colour, 0.0f,
                       origin, 1.0f, fw::SpriteEffects::None, 1.0f);
        // The tint has just covered the room, so the upper picture is drawn again to keep its
        // details visible over the colour.
        picture(upper, room);
    }
}

}  // namespace game
