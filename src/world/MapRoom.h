// One room of the area map: a level name (or part of one) and its rectangle in map cells.
#pragma once

#include <optional>
#include <string>

#include "fw/Math.h"

namespace game {

class MapRoom {
public:
    MapRoom() = default;

    std::optional<std::string> Name;  // none when the room object carries no room name
    fw::Vector2 Position;             // top-left corner, map cells
    fw::Vector2 Size;                 // map cells
};

}  // namespace game
