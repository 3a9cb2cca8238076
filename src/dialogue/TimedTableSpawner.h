// The final arena's controller: each time the boss pokes it, it sends every pillar platform to the
// height its table gives for the pillar's column, hands the boss the next of four anchor points and
// goes idle again. The level setup places the only one, with the final boss.
#pragma once

#include <array>

#include "objects/LevelObject.h"

namespace game {

class TimedTableSpawner : public LevelObject {
public:
    static constexpr int Rows = 4;
    static constexpr int Columns = 10;
    static constexpr int Idle = 10000;      // ms; the countdown runs only below this
    static constexpr int PokeDelay = 5;     // ms; the boss sets this to ask for the next step
    static constexpr int WarningMs = 1100;  // a pillar that is sent elsewhere warns this long first

    explicit TimedTableSpawner(fw::Vector2 position);

    // The idle blink, the countdown and, when it runs out, the next row.
    void Update(const fw::GameTime& gameTime) override;
    // Nothing to see: the pillars and the boss show its work.
    void Draw(fw::SpriteBatch&) override {}

    // Pillar heights in tiles, by row and pillar column.
    std::array<std::array<int, Columns>, Rows> Table{};
    int Countdown = Idle;  // milliseconds; the boss sets PokeDelay to fire it
    int Phase = 0;         // the row the next step applies, 0..3

private:
    void Step();
};

}  // namespace game
