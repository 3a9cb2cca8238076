// The final arena's controller: each time the boss triggers it, it moves every pillar platform to the
// next height of its table. The level setup places the only one, with the final boss.
#pragma once

#include <array>

#include "objects/LevelObject.h"

namespace game {

class TimedTableSpawner : public LevelObject {
public:
    explicit TimedTableSpawner(fw::Vector2 position);

    // Pillar heights in tiles, by phase and pillar column.
    std::array<std::array<int, 10>, 4> Table{};
    int Countdown = 10000;  // milliseconds; runs only at 9999 or below, the boss sets 5 to fire it
    int Phase = 0;          // 0..3
};

}  // namespace game
