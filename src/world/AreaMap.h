// The world map of all rooms, read once from the area-map file. While the map view is open it draws
// the visited, current and objective rooms into the area-map render target, the current and
// objective rooms blinking in their highlight colours.
#pragma once

#include <string>
#include <vector>

#include "fw/Math.h"
#include "world/MapRoom.h"

namespace fw {
class SpriteBatch;
}

namespace pugi {
class xml_node;
}

namespace game {

class AreaMap {
public:
    // Reads the content's area-map file.
    AreaMap();
    // Reads the area-map file at that path (tests and tools).
    explicit AreaMap(const std::string& path);

    // Reads the file's room group. A missing or malformed file, or one without the room group,
    // leaves the room list empty after one log line; a room with a bad number is skipped, logged.
    void LoadMapFile(const std::string& path);
    // Appends the rooms of a room group element.
    void ReadRooms(const pugi::xml_node& group);

    // The room tests of every draw, against a level name and the progress record's lists.
    static bool IsCurrent(const MapRoom& room, const std::string& levelName);
    static bool IsObjective(const MapRoom& room);
    static bool IsVisited(const MapRoom& room);

    // Draws into the area-map target: the batch is begun by the caller, without a transform. The
    // highlights blink on the map view's clock (ms within its second).
    void Draw(fw::SpriteBatch& batch, int blinkMs);

    std::vector<MapRoom> Rooms;
    fw::Rectangle View{50, 50, 724, 273};  // X, Y: map cell at the view's centre; Width, Height: pan limits
};

}  // namespace game
