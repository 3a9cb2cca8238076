// The values of the collision layer's cells. The player's, the foes' and the shots' rules test
// cells by these names; a bare number never stands for a cell kind.
#pragma once

namespace game::collision {

inline constexpr int Empty = 0;
inline constexpr int Solid = 1;   // wall or floor for everyone; also the playfield's marker
inline constexpr int OneWay = 2;  // platform stood on from above
inline constexpr int Ladder = 3;
inline constexpr int Spikes = 4;
inline constexpr int FoeWall = 5;         // wall for foes and bosses; the player passes
inline constexpr int RegularFoeWall = 6;  // wall for most regular foes; bosses and the player pass
inline constexpr int Hazard = 7;
inline constexpr int SingleFoeWall = 8;  // wall for one foe kind only
inline constexpr int StartCell = 20;     // where the player starts

}  // namespace game::collision
