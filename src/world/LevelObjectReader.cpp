#include "world/LevelObjectReader.h"

#include <algorithm>

#include <pugixml.hpp>

#include "level/Level.h"
#include "level/LevelFileContext.h"
#include "level/LevelKeys.h"
#include "names/KindNames.h"
#include "objects/LevelObject.h"
#include "objects/LevelObjectList.h"
#include "objects/ObjectFileProperties.h"
#include "progress/ItemRecord.h"
#include "progress/ProgressRecord.h"
#include "shared/GameState.h"
#include "world/KindPropertyFile.h"
#include "world/LevelObjectCatalog.h"
#include "world/ObjectGroup.h"

namespace game {

namespace {
namespace level_object_reader {

const ProgressRecord& Progress() {
    static const ProgressRecord empty;
    return GameState::ProgressRecordInstance ? *GameState::ProgressRecordInstance : empty;
}

// The properties that act on what the others set (the stops, the size and velocity, the start
// place), applied after them whatever order the file gives.
const std::vector<std::string>& AppliedLast() {
    static const std::vector<std::string> Names = [] {
        std::vector<std::string> all;
        for (const std::string& kind : LevelObjectCatalog::Kinds())
            for (const ObjectProperty& p : LevelObjectCatalog::Properties(kind).Values)
                if (p.ReadLast && p.Name) all.emplace_back(p.Name);
        return all;
    }();
    return Names;
}

// Every stored name a kind or every object declares, sorted.
const std::vector<std::string>& DeclaredNames() {
    static const std::vector<std::string> Sorted = [] {
        std::vector<std::string> all;
        kindfile::Names(objectfile::Common().Values, all);
        for (const std::string& kind : LevelObjectCatalog::Kinds())
            kindfile::Names(LevelObjectCatalog::Properties(kind).Values, all);
        std::sort(all.begin(), all.end());
        all.erase(std::unique(all.begin(), all.end()), all.end());
        return all;
    }();
    return Sorted;
}

// The slot's saved state of the object; false when the slot says it is gone for good.
bool ApplyProgress(const Level& level, LevelObject& object) {
    const ProgressRecord& progress = Progress();
    if (!object.RestoreSavedState(progress, level.Name)) return false;
    return !object.UsedUpOnce() || !ItemRecord::LastMatch(progress.UsedObjects, level.Name, object.Position);
}

}  // namespace level_object_reader
}  // namespace

std::vector<std::string> LevelObjectReader::PropertyNames() { return level_object_reader::DeclaredNames(); }

bool LevelObjectReader::ApplyProperty(LevelObject& object, const std::string& name, LevelFileContext& context) {
    const auto found = kindfile::Find(LevelObjectCatalog::Values(object.Kind), name);
    if (found.Property) {
        kindfile::Read(found, object, context, "object");
        return true;
    }
    const auto& declared = level_object_reader::DeclaredNames();
    if (!std::binary_search(declared.begin(), declared.end(), name)) return false;
    context.Warn("this kind of object has no such property; ignored");
    return true;
}

bool LevelObjectReader::ApplySetting(Level& level, const std::string& name, LevelFileContext& context) {
    using namespace key;
    for (size_t i = 0; i < level.LayerParallax.size(); ++i) {
        if (name == KeyLayerParallaxXs[i]) {
            if (auto v = context.Factor()) level.LayerParallax[i].X = *v;
            return true;
        }
        if (name == KeyLayerParallaxYs[i]) {
            if (auto v = context.Factor()) level.LayerParallax[i].Y = *v;
            return true;
        }
    }
    if (name == KeyLevelTextA) {
        level.SettingsTextA = context.Text();
        return true;
    }
    if (name == KeyLevelTextB) {
        level.SettingsTextB = context.Text();
        return true;
    }
    return false;
}

void LevelObjectReader::Read(Level& level, const pugi::xml_node& group, LevelFileContext& context) {
    level.Covers.clear();
    level.CameraZones.clear();
    ObjectGroup::ForEachObject(group, "level-object", context, [&](const ObjectGroup::Entry& entry) {
        if (entry.Kind == kind::KindLevelSettings) {
            ObjectGroup::ForEachProperty(*entry.Element, context,
                                         [&](const std::string& name) { ApplySetting(level, name, context); });
            return;
        }
        // Built at the origin and then placed: the points its constructor sets from the position
        // start there unless the file gives them, save those its placement fix-up takes from its place.
        if (entry.Kind != kind::KindPlainObject && !LevelObjectCatalog::Knows(entry.Kind))
            context.UnknownKind(entry.Kind);
        std::shared_ptr<LevelObject> object = LevelObjectCatalog::Create(entry.Kind);
        object->Position = entry.Position * static_cast<float>(Level::MapPixel);
        object->InLevelFile = true;
        object->PlacedFromFile();
        ObjectGroup::ForEachProperty(*entry.Element, context, level_object_reader::AppliedLast(),
                                     [&](const std::string& name) { ApplyProperty(*object, name, context); });
        object->FinishReading(level, context);
        // From here on play (and the level's set-up) may change it: the file keeps what was read.
        kindfile::TakePlaced(LevelObjectCatalog::Values(object->Kind), *object);
        object->FileId = entry.Id;
        // A slot that has used it up keeps it out of play, not out of the file.
        if (GameState::DevelopmentFlag && !level_object_reader::ApplyProgress(level, *object)) {
            level.FileObjects.push_back(object);
            return;
        }
        objectlist::Add(level, object);
    });
}

}  // namespace game
