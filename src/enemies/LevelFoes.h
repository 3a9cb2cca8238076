// The level's walks over its foe list that more than one boss needs.
#pragma once

#include <functional>

namespace game {

class Enemy;
class Level;

// A boss's defeat takes the other foes with it. The step runs on every foe whose kind is not the
// boss's, in list order, reading the list's size again at each step (a Die may append a foe). A
// boss listed twice is passed both times, and another boss of its own kind is spared too, so two
// bosses of one kind never end each other.
void ForEachFoeOfOtherKind(Level& level, const Enemy& boss, const std::function<void(Enemy&)>& step);
// Every foe of another kind than the boss's dies.
void KillFoesOfOtherKinds(Level& level, const Enemy& boss);

}  // namespace game
