#include "editor/SceneryEditor.h"

namespace game {

void SceneryEditor::Save() {}

}  // namespace game
