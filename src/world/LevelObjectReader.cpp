#include "world/LevelObjectReader.h"

#include <algorithm>
#include <array>
#include <functional>
#include <unordered_map>

#include <pugixml.hpp>

#include "level/KindNames.h"
#include "level/Level.h"
#include "level/LevelFileContext.h"
#include "level/LevelKeys.h"
#include "objects/LevelObject.h"
#include "objects/features/StripHazard.h"
#include "objects/structures/FadingCover.h"
#include "objects/structures/FadingPlatform.h"
#include "shell/ItemRecord.h"
#include "shell/MainGame.h"
#include "shell/ProgressRecord.h"
#include "world/KindPropertyFile.h"
#include "world/LevelObjectCatalog.h"
#include "world/ObjectGroup.h"
#include "world/PropertySetters.h"

namespace game {

namespace LevelObjectReaderFile {
namespace {

using ObjectSetter = std::function<void(LevelObject&, LevelFileContext&)>;

constexpr int kMaxExtent = objectfile::MaxExtent;
constexpr int kMaxLinks = objectfile::MaxLinks;
constexpr int kMaxPerBurst = objectfile::MaxPerBurst;

using ObjectTable = std::unordered_map<std::string, ObjectSetter>;

const ProgressRecord& Progress() {
    static const ProgressRecord empty;
    return MainGame::ProgressRecordInstance ? *MainGame::ProgressRecordInstance : empty;
}

const ObjectTable& ObjectProperties() {
    static const ObjectTable table = [] {
        using namespace key;
        using namespace propertyset;
        ObjectTable t;
        // Every kind.
        t[KeyBoxHeight] = [](LevelObject& o, LevelFileContext& c) {
            if (auto v = c.Int(0, kMaxExtent)) o.Size.Y = static_cast<float>(*v);
        };
        t[KeyBoxWidth] = [](LevelObject& o, LevelFileContext& c) {
            if (auto v = c.Int(0, kMaxExtent)) o.Size.X = static_cast<float>(*v);
        };
        t[KeyDepth] = [](LevelObject& o, LevelFileContext& c) {
            if (auto v = c.Decimal()) o.Depth = *v;
        };
        t[KeyVectorY] = [](LevelObject& o, LevelFileContext& c) {
            if (auto v = c.Vector()) o.Parameter.Y = *v;
        };
        t[KeyVectorX] = [](LevelObject& o, LevelFileContext& c) {
            if (auto v = c.Vector()) o.Parameter.X = *v;
        };
        // Platforms.
        t[KeyFadeHomeX] = IntAxis<FadingPlatform>(&FadingPlatform::Home, true);
        t[KeyFadeHomeY] = IntAxis<FadingPlatform>(&FadingPlatform::Home, false);
        // Hazards.
        t[KeyStripSetting] = Int<StripHazard>(&StripHazard::Group);
        return t;
    }();
    return table;
}

// The properties that act on what the others set (the stops, the size and velocity, the start
// place), applied after them whatever order the file gives.
const std::vector<std::string>& AppliedLast() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const std::string& kind : LevelObjectCatalog::Kinds())
            for (const ObjectProperty& p : LevelObjectCatalog::Properties(kind).Values)
                if (p.ReadLast && p.Name) all.emplace_back(p.Name);
        return all;
    }();
    return names;
}

// Every stored name a kind declares, sorted.
const std::vector<std::string>& DeclaredNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const std::string& kind : LevelObjectCatalog::Kinds())
            kindfile::Names(LevelObjectCatalog::Properties(kind).Values, all);
        std::sort(all.begin(), all.end());
        all.erase(std::unique(all.begin(), all.end()), all.end());
        return all;
    }();
    return names;
}

// The slot's saved state of the object; false when the slot says it is gone for good.
bool ApplyProgress(const Level& level, LevelObject& object) {
    const ProgressRecord& progress = Progress();
    if (!object.RestoreSavedState(progress, level.Name)) return false;
    return !object.UsedUpOnce() || !ItemRecord::LastMatch(progress.UsedObjects, level.Name, object.Position);
}

}  // namespace
}  // namespace LevelObjectReaderFile

std::vector<std::string> LevelObjectReader::PropertyNames() {
    std::vector<std::string> names = LevelObjectReaderFile::DeclaredNames();
    for (const auto& entry : LevelObjectReaderFile::ObjectProperties()) names.push_back(entry.first);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

bool LevelObjectReader::ApplyProperty(LevelObject& object, const std::string& name, LevelFileContext& context) {
    using namespace LevelObjectReaderFile;
    const auto found = kindfile::Find(LevelObjectCatalog::Properties(object.Kind).Values, name);
    if (found.Property) {
        kindfile::Read(found, object, context, "object");
        return true;
    }
    const ObjectTable& table = ObjectProperties();
    auto it = table.find(name);
    if (it != table.end()) {
        it->second(object, context);
        return true;
    }
    const auto& declared = DeclaredNames();
    if (!std::binary_search(declared.begin(), declared.end(), name)) return false;
    context.Warn("this kind of object has no such property; ignored");
    return true;
}

bool LevelObjectReader::ApplySetting(Level& level, const std::string& name, LevelFileContext& context) {
    using namespace key;
    static const std::array<const char*, Level::LayerCount> xs{
        KeyLayerParallaxX1, KeyLayerParallaxX2, KeyLayerParallaxX3, KeyLayerParallaxX4, KeyLayerParallaxX5,
        KeyLayerParallaxX6, KeyLayerParallaxX7, KeyLayerParallaxX8, KeyLayerParallaxX9};
    static const std::array<const char*, Level::LayerCount> ys{
        KeyLayerParallaxY1, KeyLayerParallaxY2, KeyLayerParallaxY3, KeyLayerParallaxY4, KeyLayerParallaxY5,
        KeyLayerParallaxY6, KeyLayerParallaxY7, KeyLayerParallaxY8, KeyLayerParallaxY9};
    for (size_t i = 0; i < xs.size(); ++i) {
        if (name == xs[i]) {
            if (auto v = context.Factor()) level.LayerParallax[i].X = *v;
            return true;
        }
        if (name == ys[i]) {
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
        ObjectGroup::ForEachProperty(*entry.Element, context, LevelObjectReaderFile::AppliedLast(),
                                     [&](const std::string& name) { ApplyProperty(*object, name, context); });
        object->FinishReading(level, context);
        object->FileId = entry.Id;
        if (MainGame::DevelopmentFlag && !LevelObjectReaderFile::ApplyProgress(level, *object)) return;
        level.AddObject(object);
    });
}

}  // namespace game
