#include "editor/FoeWriter.h"

#include "editor/KindPropertyEditing.h"
#include "enemies/Enemy.h"
#include "level/LevelFileContext.h"
#include "world/EnemyCatalog.h"
#include "world/FoeReader.h"
#include "world/KindPropertyFile.h"

namespace game {

std::string FoeWriter::FileKind(const Enemy& foe) {
    if (foe.KindName.empty() || !foe.Persist) return {};
    // A kind the catalogue does not make would come back as a bare foe.
    if (EnemyCatalog::Create(foe.KindName)->KindName != foe.KindName) return {};
    return foe.KindName;
}

fw::Vector2 FoeWriter::FilePosition(const Enemy& foe) {
    const fw::Vector2 at = EnemyCatalog::Properties(foe.KindName).KeptWhereItStands ? foe.Position : foe.SpawnPosition;
    return {static_cast<float>(fw::Trunc(at.X)), static_cast<float>(fw::Trunc(at.Y))};
}

std::vector<FoeWriter::Property> FoeWriter::Properties(const Enemy& foe) {
    return kindfile::Write(EnemyCatalog::Values(foe.KindName), foe);
}

std::shared_ptr<Enemy> FoeWriter::CopyAt(const Enemy& foe, fw::Vector2 at) {
    const std::string kind = FileKind(foe);
    if (kind.empty()) return nullptr;
    // As the level reader would build it from what the save writes...
    const fw::Vector2 from = FilePosition(foe);
    std::shared_ptr<Enemy> copy = EnemyCatalog::CreateAt(kind, from);
    copy->PlacedFromFile();
    LevelFileContext context("editor copy");
    for (const auto& [name, value] : Properties(foe)) {
        context.BeginProperty(name, value);
        FoeReader::ApplyProperty(*copy, name, context);
        context.EndProperty();
    }
    copy->PropertiesRead();
    // ...with the tuned values the file does not keep...
    const auto& own = EnemyCatalog::Properties(kind).Values;
    editor::CopyTuned(own, foe, *copy);
    // ...then moved to its new place with the points that belong to the place.
    const fw::Vector2 delta = at - from;
    copy->Position = copy->SpawnPosition = at;
    editor::MovePlacePoints(own, *copy, delta, false);
    copy->PlacedFromFile();
    return copy;
}

}  // namespace game
