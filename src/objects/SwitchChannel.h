// What levers and channel switches do to their level: a worked switch reverses every barrier of its
// channel, and the level's switch records are rebuilt so the puzzle looks the same on the next visit
// and after a continue.
#pragma once

namespace game {

class Level;

namespace switchchannel {

// Every extending barrier of the level on that channel changes direction, in list order; levers and
// switches keep their own state.
void Toggle(const Level& level, int channel);
// The level's records in the slot are replaced by one per object that keeps a switch state
// (ToggleState), in list order.
void Record(const Level& level);

}  // namespace switchchannel
}  // namespace game
