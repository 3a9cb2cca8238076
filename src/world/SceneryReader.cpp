#include "world/SceneryReader.h"

#include <algorithm>

#include <pugixml.hpp>

#include "level/Level.h"
#include "level/LevelFileContext.h"
#include "level/SceneryProp.h"
#include "names/KindNames.h"
#include "shared/GameState.h"
#include "world/KindPropertyFile.h"
#include "world/ObjectGroup.h"
#include "world/SceneryPropCatalog.h"

namespace game {

namespace {
namespace scenery_reader {

// A name the props do not declare is passed by.
void ApplySceneryProperty(SceneryProp& prop, const std::string& name, LevelFileContext& context) {
    const auto found = kindfile::Find(SceneryProp::FileProperties().Values, name);
    if (found.Property) kindfile::Read(found, prop, context, "prop");
}

// A start frame past what the prop can show (its frame list, or its texture's cells) starts at the
// last one.
void HoldStartFrame(SceneryProp& p, LevelFileContext& c) {
    const int last = p.LastFrame();
    if (p.StartFrame <= last) return;
    c.Warn("start frame " + std::to_string(p.StartFrame) + " is past the last frame; taken as " + std::to_string(last));
    p.StartFrame = last;
    p.Frame = std::min(p.Frame, last);
}

}  // namespace scenery_reader
}  // namespace

void SceneryReader::Read(Level& level, const pugi::xml_node& group, LevelFileContext& context) {
    ObjectGroup::ForEachObject(group, "scenery", context, [&](const ObjectGroup::Entry& entry) {
        std::shared_ptr<SceneryProp> prop = SceneryPropCatalog::Create(entry.Kind);
        if (!SceneryPropCatalog::Knows(entry.Kind)) context.UnknownKind(entry.Kind);
        prop->Position = entry.Position * static_cast<float>(Level::MapPixel);
        ObjectGroup::ForEachProperty(*entry.Element, context, [&](const std::string& name) {
            scenery_reader::ApplySceneryProperty(*prop, name, context);
        });
        scenery_reader::HoldStartFrame(*prop, context);
        if (entry.Kind == kind::KindSceneryPausing) prop->Frame = GameState::SharedRandom.Next(0, prop->FrameCount);
        kindfile::TakePlaced(SceneryProp::FileProperties().Values, *prop);  // play spins it from here
        prop->FileId = entry.Id;
        level.Scenery.push_back(prop);
    });
}

}  // namespace game
