#include "editor/LevelObjectEditor.h"

#include "level/Level.h"

namespace game {

void LevelObjectEditor::PlacementStep(Level&) {}

}  // namespace game
