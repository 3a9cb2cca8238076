// The level-object editor's property keys and read-out of an object: a kind that declares its file
// values is handled by their walkers; the others by the blocks below, in the order the editor tries
// them. Each object is of one class, so for objects the order decides nothing.
#include "editor/ObjectProperties.h"

#include <array>

#include "editor/KindPropertyEditing.h"
#include "editor/ObjectBlocks.h"
#include "world/LevelObjectCatalog.h"

namespace game::editor {

namespace ObjectPropertiesFile {
namespace {

using namespace blocks;

constexpr std::array KeyBlocks{
    MovingPlatformKeys,
};

constexpr std::array ReadoutBlocks{
    MovingPlatformLines,
};

}  // namespace
}  // namespace ObjectPropertiesFile

bool RunPropertyKeys(LevelObject& object) {
    const auto& declared = LevelObjectCatalog::Properties(object.Kind).Values;
    if (!declared.empty()) return RunKeys(declared, object);
    for (const auto& block : ObjectPropertiesFile::KeyBlocks)
        if (block(object)) return true;
    return false;
}

ReadoutLines ClassLines(LevelObject& object) {
    const auto& declared = LevelObjectCatalog::Properties(object.Kind).Values;
    if (!declared.empty()) {
        ReadoutLines lines;
        AddReadouts(declared, object, lines);
        return lines;
    }
    for (const auto& block : ObjectPropertiesFile::ReadoutBlocks)
        if (std::optional<ReadoutLines> lines = block(object)) return *lines;
    return {};
}

}  // namespace game::editor
