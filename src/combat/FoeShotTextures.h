// The texture registry names of the foes' shot sheets (each registered under its own asset name).
#pragma once

#include <map>
#include <string>
#include <vector>

namespace game {

// Every foe shot sheet, as the content must hold it.
const std::vector<const char*>& FoeShotSheetNames();
// Adds every name to the registry's table (a name already there keeps its asset).
void AddFoeShotTextureNames(std::map<std::string, std::string>& keys);

}  // namespace game
