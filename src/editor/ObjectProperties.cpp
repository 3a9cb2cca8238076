// The level-object editor's property keys and read-out of an object: every kind declares its file
// values and keys, and their walkers act on them.
#include "editor/ObjectProperties.h"

#include "editor/KindPropertyEditing.h"
#include "world/LevelObjectCatalog.h"

namespace game::editor {

bool RunPropertyKeys(LevelObject& object) { return RunKeys(LevelObjectCatalog::Values(object.Kind), object); }

ReadoutLines ClassLines(LevelObject& object) {
    ReadoutLines lines;
    AddReadouts(LevelObjectCatalog::Values(object.Kind), object, lines);
    return lines;
}

}  // namespace game::editor
