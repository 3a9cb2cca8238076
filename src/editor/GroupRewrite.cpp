/*
 * Saves one object group by loading the whole level file, emptying that group, letting the
 * caller's function append the objects again, and replacing the file with the result. RewriteGroup
 * controls the order; the Append functions are called from inside the fill and build the elements
 * without ids. Those that stand for a thing in the level also record where its id is kept, so that
 * NumberObjects, run once the group is complete, can reuse the id or hand the thing a new one. The
 * level file is not touched before the whole text is built.
 */
#include "editor/GroupRewrite.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "editor/EditorInput.h"
#include "fw/Log.h"
#include "fw/Storage.h"
#include "level/Level.h"
#include "level/LevelKeys.h"
#include "level/LevelValues.h"
#include "world/ObjectGroup.h"

namespace game::editor {

namespace {
namespace group_rewrite {

void Fail(const std::string& path, const std::string& why) {
    fw::Log::Line("Editor save of " + path + " failed (" + why + "); the file is unchanged");
}

// The group the loader reads as `group`: the first of the map's object groups with its name.
pugi::xml_node FindGroup(pugi::xml_node map, LevelGroup group) {
    // The enum's value is the index into GroupNames, so the two must keep the same order.
    const std::string wanted = ObjectGroup::GroupNames[static_cast<size_t>(group)];
    for (pugi::xml_node child : map.children(key::KeyElementObjectGroup))
        if (child.attribute(key::KeyName).value() == wanted) return child;
    return {};
}

// The ids of the group's settings objects, by name, as the file has them before the save.
std::map<std::string, unsigned> SettingsIds(pugi::xml_node group) {
    // Every object with an id is taken in, whatever it stands for; where a name occurs twice the
    // first id stays, since emplace does not overwrite.
    std::map<std::string, unsigned> ids;
    for (pugi::xml_node object : group.children(key::KeyElementObject))
        if (const unsigned id = ObjectGroup::ObjectId(object)) ids.emplace(object.attribute(key::KeyName).value(), id);
    return ids;
}

void SetId(pugi::xml_node object, unsigned id) {
    pugi::xml_attribute a = object.attribute(key::KeyObjectId);
    if (!a) a = object.prepend_attribute(key::KeyObjectId);
    a.set_value(id);
}

// Tile-map editors need every object of the map to carry an id of its own below the map's next
// free id. The group's objects keep the ids they had (see GroupFill); the others take the next free
// ids from there, and the map's next free id moves past them.
void NumberObjects(pugi::xml_node map, GroupFill& fill, const std::map<std::string, unsigned>& settingsIds) {
    // Ids of the other groups are collected first, so on a clash their objects keep the id and
    // this group's object gets a new one.
    std::set<unsigned> used;
    for (pugi::xml_node other : map.children(key::KeyElementObjectGroup)) {
        if (other == fill.Group) continue;
        for (pugi::xml_node object : other.children(key::KeyElementObject))
            if (const unsigned id = ObjectGroup::ObjectId(object)) used.insert(id);
    }
    // Objects wait here until all kept ids are known, or a new id could take one that a later
    // object still holds. Say other groups use 3 and 8, the map states 12, and the foes have 5, 8
    // and 0: 5 is kept, the other two get 12 and 13, and the map then states 14.
    std::vector<std::pair<pugi::xml_node, unsigned*>> fresh;
    for (pugi::xml_node object : fill.Group.children(key::KeyElementObject)) {
        const auto slot = fill.Ids.find(object);
        unsigned* thing = slot != fill.Ids.end() ? slot->second : nullptr;
        unsigned wanted = thing ? *thing : 0;
        if (!thing) {
            const auto kept = settingsIds.find(object.attribute(key::KeyName).value());
            if (kept != settingsIds.end()) wanted = kept->second;
        }
        if (wanted > 0 && wanted <= ObjectGroup::LargestObjectId && used.insert(wanted).second)
            SetId(object, wanted);
        else
            fresh.emplace_back(object, thing);
    }
    // The stated next id counts only when it lies above this one; with 8 the largest in use and 6
    // stated, numbering starts at 9.
    unsigned next = used.empty() ? 1u : *used.rbegin() + 1u;
    if (const unsigned stated = map.attribute(key::KeyNextObjectId).as_uint(0);
        stated > next && stated <= ObjectGroup::LargestObjectId)
        next = stated;
    for (const auto& [object, thing] : fresh) {
        SetId(object, next);
        if (thing) *thing = next;
        ++next;
    }
    pugi::xml_attribute stated = map.attribute(key::KeyNextObjectId);
    if (!stated) stated = map.append_attribute(key::KeyNextObjectId);
    stated.set_value(next);
}

}  // namespace group_rewrite
}  // namespace

bool RewriteGroup(const Level& level, LevelGroup group, const std::function<void(GroupFill& group)>& fill) {
    if (Shift()) return false;
    if (!Level::IsSafeLevelName(level.Name)) {
        fw::Log::Line("Editor save refused: \"" + level.Name + "\" is not a plain level name of the level folder");
        return false;
    }
    const std::string path = Level::PathFor(level.Name);
    pugi::xml_document document;
    // parse_declaration keeps the file's own XML declaration, which pugixml would otherwise drop
    // on loading.
    const pugi::xml_parse_result parsed =
        document.load_file(path.c_str(), pugi::parse_default | pugi::parse_declaration);
    if (!parsed) return group_rewrite::Fail(path, std::string("cannot read it: ") + parsed.description()), false;
    pugi::xml_node map = document.document_element();
    if (std::string(map.name()) != key::KeyElementMap) return group_rewrite::Fail(path, "no map element"), false;
    pugi::xml_node target = group_rewrite::FindGroup(map, group);
    if (!target)
        return group_rewrite::Fail(path, std::string("it has no such object group: none named ") +
                                             ObjectGroup::GroupNames[static_cast<size_t>(group)]),
               false;
    // The ids have to be read before the loop below removes the objects that carry them.
    const std::map<std::string, unsigned> settingsIds = group_rewrite::SettingsIds(target);
    while (pugi::xml_node child = target.first_child()) target.remove_child(child);
    GroupFill filled{target, {}};
    fill(filled);
    group_rewrite::NumberObjects(map, filled, settingsIds);

    std::ostringstream text;
    document.save(text, " ", pugi::format_default, pugi::encoding_utf8);
    const std::string bytes = text.str();
    if (!fw::Storage::ReplaceAtomic(path, std::vector<uint8_t>(bytes.begin(), bytes.end()), std::string()))
        return group_rewrite::Fail(path, fw::Storage::LastError()), false;
    fw::Log::Line("Editor saved " + path);
    return true;
}

// The division comes before the cut, which goes toward zero on both sides: with four units to a
// map pixel, -1030 gives -257, not -258.
std::string MapPixelText(float world) {
    return levelvalue::IntText(fw::Trunc(world / static_cast<float>(Level::MapPixel)));
}

namespace {
namespace group_rewrite {

// Returns the empty properties child, whose parent is the new object; SetId adds the id later.
pugi::xml_node AppendElement(pugi::xml_node group, const std::string& kind, const std::string& x, const std::string& y,
                             const std::string& width, const std::string& height) {
    pugi::xml_node object = group.append_child(key::KeyElementObject);
    object.append_attribute(key::KeyName).set_value(kind.c_str());
    object.append_attribute(key::KeyX).set_value(x.c_str());
    object.append_attribute(key::KeyY).set_value(y.c_str());
    object.append_attribute(key::KeyWidth).set_value(width.c_str());
    object.append_attribute(key::KeyHeight).set_value(height.c_str());
    return object.append_child(key::KeyElementProperties);
}

}  // namespace group_rewrite
}  // namespace

pugi::xml_node AppendObject(GroupFill& fill, const std::string& kind, fw::Vector2 world, const std::string& width,
                            const std::string& height, unsigned& fileId) {
    pugi::xml_node properties =
        group_rewrite::AppendElement(fill.Group, kind, MapPixelText(world.X), MapPixelText(world.Y), width, height);
    // NumberObjects writes through this address after the fill has returned, so fileId has to be a
    // field that outlives it, not a local of the fill.
    fill.Ids[properties.parent()] = &fileId;
    return properties;
}

pugi::xml_node AppendWorldObject(GroupFill& fill, const std::string& kind, fw::Vector2 world, const std::string& width,
                                 const std::string& height, unsigned& fileId) {
    pugi::xml_node properties = group_rewrite::AppendElement(fill.Group, kind, levelvalue::IntText(fw::Trunc(world.X)),
                                                             levelvalue::IntText(fw::Trunc(world.Y)), width, height);
    fill.Ids[properties.parent()] = &fileId;
    return properties;
}

// No entry goes into Ids, and that is how NumberObjects knows to look for the id by name.
pugi::xml_node AppendSettings(GroupFill& fill, const std::string& name) {
    return group_rewrite::AppendElement(fill.Group, name, SettingsPlaceholder, SettingsPlaceholder, SettingsPlaceholder,
                                        SettingsPlaceholder);
}

void AppendProperty(pugi::xml_node properties, const std::string& name, const std::string& value) {
    pugi::xml_node property = properties.append_child(key::KeyElementProperty);
    property.append_attribute(key::KeyName).set_value(name.c_str());
    property.append_attribute(key::KeyValue).set_value(value.c_str());
}

}  // namespace game::editor
