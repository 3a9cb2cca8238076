#include "editor/DecorEditor.h"

namespace game {

void DecorEditor::Save() {}

}  // namespace game
