// The texture registry names of the effects, particles, pickups and debris, with the asset each stands for.
#pragma once

#include <map>
#include <string>

namespace game {

// Adds every name to the registry's table (a name already there keeps its asset).
void AddCombatTextureNames(std::map<std::string, std::string>& keys);

}  // namespace game
