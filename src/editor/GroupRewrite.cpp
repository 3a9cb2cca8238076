#include "editor/GroupRewrite.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "editor/EditorInput.h"
#include "fw/Log.h"
#include "fw/Storage.h"
#include "level/Level.h"
#include "level/LevelKeys.h"
#include "world/LevelObjectWriter.h"

namespace game::editor {

namespace GroupRewriteFile {
namespace {

void RewriteFail(const std::string& path, const std::string& why) {
    fw::Log::Line("Editor save of " + path + " failed (" + why + "); the file is unchanged");
}

// The group the loader reads as `group`: the map's object groups counted in document order.
pugi::xml_node RewriteFindGroup(pugi::xml_node map, LevelGroup group) {
    size_t n = 0;
    for (pugi::xml_node child : map.children(key::KeyElementObjectGroup))
        if (n++ == static_cast<size_t>(group)) return child;
    return {};
}

// Tile-map editors need every object of the map to carry an id of its own below the map's next
// free id. The group's objects take the ids after the highest of the other groups, so saving the
// same objects twice writes the same file.
void RewriteNumberObjects(pugi::xml_node map, pugi::xml_node group) {
    unsigned long long highest = 0;
    for (pugi::xml_node other : map.children(key::KeyElementObjectGroup)) {
        if (other == group) continue;
        for (pugi::xml_node object : other.children(key::KeyElementObject))
            highest = std::max(highest, object.attribute("id").as_ullong(0));
    }
    unsigned long long id = highest + 1;
    for (pugi::xml_node object : group.children(key::KeyElementObject)) {
        pugi::xml_attribute a = object.attribute("id");
        if (!a) a = object.prepend_attribute("id");
        a.set_value(id++);
    }
    pugi::xml_attribute next = map.attribute("nextobjectid");
    if (!next) next = map.append_attribute("nextobjectid");
    next.set_value(id);
}

}  // namespace
}  // namespace GroupRewriteFile

bool RewriteGroup(const Level& level, LevelGroup group, const std::function<void(pugi::xml_node group)>& fill) {
    using namespace GroupRewriteFile;
    if (Shift()) return false;
    if (!Level::IsSafeLevelName(level.Name)) {
        fw::Log::Line("Editor save refused: \"" + level.Name + "\" is not a plain level name of the level folder");
        return false;
    }
    const std::string path = Level::PathFor(level.Name);
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_file(path.c_str(), pugi::parse_default | pugi::parse_declaration);
    if (!parsed) return RewriteFail(path, std::string("cannot read it: ") + parsed.description()), false;
    pugi::xml_node map = document.document_element();
    if (std::string(map.name()) != key::KeyElementMap) return RewriteFail(path, "no map element"), false;
    pugi::xml_node target = RewriteFindGroup(map, group);
    if (!target) return RewriteFail(path, "it has no such object group"), false;
    while (pugi::xml_node child = target.first_child()) target.remove_child(child);
    fill(target);
    RewriteNumberObjects(map, target);

    std::ostringstream text;
    document.save(text, " ", pugi::format_default, pugi::encoding_utf8);
    const std::string bytes = text.str();
    if (!fw::Storage::ReplaceAtomic(path, std::vector<uint8_t>(bytes.begin(), bytes.end()), std::string()))
        return RewriteFail(path, fw::Storage::LastError()), false;
    fw::Log::Line("Editor saved " + path);
    return true;
}

std::string MapPixelText(float world) {
    return LevelObjectWriter::IntText(WholeUnits(world / static_cast<float>(Level::MapPixel)));
}

namespace GroupRewriteFile {
namespace {

pugi::xml_node RewriteAppendElement(pugi::xml_node group, const std::string& kind, const std::string& x,
                                    const std::string& y, const std::string& width, const std::string& height) {
    pugi::xml_node object = group.append_child(key::KeyElementObject);
    object.append_attribute(key::KeyName).set_value(kind.c_str());
    object.append_attribute(key::KeyX).set_value(x.c_str());
    object.append_attribute(key::KeyY).set_value(y.c_str());
    object.append_attribute(key::KeyWidth).set_value(width.c_str());
    object.append_attribute(key::KeyHeight).set_value(height.c_str());
    return object.append_child(key::KeyElementProperties);
}

}  // namespace
}  // namespace GroupRewriteFile

pugi::xml_node AppendObject(pugi::xml_node group, const std::string& kind, fw::Vector2 world, const std::string& width,
                            const std::string& height) {
    return GroupRewriteFile::RewriteAppendElement(group, kind, MapPixelText(world.X), MapPixelText(world.Y), width,
                                                  height);
}

pugi::xml_node AppendWorldObject(pugi::xml_node group, const std::string& kind, fw::Vector2 world,
                                 const std::string& width, const std::string& height) {
    return GroupRewriteFile::RewriteAppendElement(group, kind, LevelObjectWriter::IntText(WholeUnits(world.X)),
                                                  LevelObjectWriter::IntText(WholeUnits(world.Y)), width, height);
}

pugi::xml_node AppendSettings(pugi::xml_node group, const std::string& name) {
    return GroupRewriteFile::RewriteAppendElement(group, name, SettingsPlaceholder, SettingsPlaceholder,
                                                  SettingsPlaceholder, SettingsPlaceholder);
}

void AppendProperty(pugi::xml_node properties, const std::string& name, const std::string& value) {
    pugi::xml_node property = properties.append_child(key::KeyElementProperty);
    property.append_attribute(key::KeyName).set_value(name.c_str());
    property.append_attribute(key::KeyValue).set_value(value.c_str());
}

}  // namespace game::editor
