#include "editor/ObjectProperties.h"

#include "objects/LevelObject.h"

namespace game::editor {

bool RunPropertyKeys(LevelObject&) { return false; }

ReadoutLines ClassLines(LevelObject&) { return {}; }

}  // namespace game::editor
