#include "level/LevelSetup.h"

#include "level/Level.h"

namespace game {

void LevelSetup::Run(Level&) {}

}  // namespace game
