// The warp room's scenery late in the story: its machines go, one light stands still, and one prop
// is swapped for its spent look in the same place. The level setup does both for a room loaded late;
// dialogue actions do each at its moment in the story.
#pragma once

namespace game {

class Level;

namespace latescenery {

// Removes every machine prop (neighbours included) and stops the light on its first frame.
void StopMachines(Level& level);
// The first prop of the worn kind is replaced by the spent one, drawn last.
void SwapSpentProp(Level& level);

}  // namespace latescenery
}  // namespace game
