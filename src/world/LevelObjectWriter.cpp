#include "world/LevelObjectWriter.h"

#include "names/KindNames.h"
#include "objects/LevelObject.h"
#include "world/KindPropertyFile.h"
#include "world/LevelObjectCatalog.h"

namespace game {

std::string LevelObjectWriter::FileKind(const LevelObject& object) {
    // The ferry platform keeps a name of its own; the file knows it by its catalogue name.
    if (object.Kind == kind::KindFerryPlatformStored) return kind::KindCrumblingPlatform;
    if (!LevelObjectCatalog::Knows(object.Kind)) return {};
    return object.Kind;
}

std::vector<LevelObjectWriter::Property> LevelObjectWriter::Properties(const LevelObject& object) {
    // Box and depth, then the kind's values, its vector among them where its file keeps it.
    return kindfile::Write(LevelObjectCatalog::Values(object.Kind), object);
}

}  // namespace game
