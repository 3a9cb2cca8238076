// The world map of all rooms, read from the area-map file.
#pragma once

namespace game {

class AreaMap {
public:
    AreaMap() = default;
};

}  // namespace game
