#include "editor/LevelObjectEditor.h"

namespace game {

void LevelObjectEditor::Save() {}

}  // namespace game
