#include "editor/EnemyEditor.h"

namespace game {

void EnemyEditor::Save() {}

}  // namespace game
