/*
 * Turns the XML of an object group into callbacks. ForEachObject checks the name and coordinates
 * of an element and hands the visitor an Entry; the visitor can pass its element on to
 * ForEachProperty. The callbacks there get just a property's name, as its text waits in the shared
 * LevelFileContext. That context must therefore be pointed at the current object or property
 * before anything is logged or applied.
 */
#include "world/ObjectGroup.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include <pugixml.hpp>

#include "level/LevelFileContext.h"
#include "level/LevelKeys.h"
#include "level/LevelValues.h"

namespace game {

namespace {
namespace object_group {

// A whole number of units; a fractional one is cut toward zero, and one beyond the largest
// coordinate is clamped to it, each with a log line.
std::optional<float> ReadCoordinate(const pugi::xml_node& element, const char* attribute, LevelFileContext& context) {
    pugi::xml_attribute a = element.attribute(attribute);
    if (!a) {
        context.Warn(std::string("has no ") + attribute + " attribute; skipped");
        return std::nullopt;
    }
    constexpr float Limit = static_cast<float>(levelvalue::MaxCoordinate);
    float value = 0.0f;
    bool whole = true;
    // A text that only ParseDecimal takes counts as not whole, even when its value has no
    // fraction.
    if (auto v = levelvalue::ParseInt(a.value())) {
        value = static_cast<float>(*v);
    } else if (auto d = levelvalue::ParseDecimal(a.value())) {
        value = *d;
        whole = false;
    } else {
        context.Warn(std::string(attribute) + " \"" + a.value() + "\" is not a number; skipped");
        return std::nullopt;
    }
    // Tested before the cut and returning at once, so a value that is both fractional and too
    // large logs one line, not two.
    if (std::fabs(value) > Limit) {
        value = std::clamp(value, -Limit, Limit);
        context.Warn(std::string(attribute) + " " + a.value() + " is beyond any level; taken as " +
                     std::to_string(static_cast<int>(value)));
        return value;
    }
    if (!whole) {
        value = std::trunc(value);
        context.Warn(std::string(attribute) + " " + a.value() + " is not a whole number; cut to " +
                     std::to_string(static_cast<int>(value)));
    }
    return value;
}

}  // namespace object_group
}  // namespace

void ObjectGroup::ForEachObject(const pugi::xml_node& group, const std::string& groupName, LevelFileContext& context,
                                const std::function<void(const Entry&)>& visit) {
    int index = 0;
    for (pugi::xml_node element : group.children(key::KeyElementObject)) {
        // Counted before the checks, so a skipped element keeps its number: after a nameless
        // second object the next is still 3.
        ++index;
        pugi::xml_attribute name = element.attribute(key::KeyName);
        context.BeginObject(groupName, index, name ? name.value() : "");
        if (!name) {
            context.Warn("has no name attribute; skipped");
            continue;
        }
        std::optional<float> x = object_group::ReadCoordinate(element, key::KeyX, context);
        if (!x) continue;
        std::optional<float> y = object_group::ReadCoordinate(element, key::KeyY, context);
        if (!y) continue;
        // Element points at the loop's own variable, so a visitor must not keep the pointer after
        // it returns.
        visit(Entry{&element, name.value(), fw::Vector2(*x, *y), ObjectId(element)});
    }
}

unsigned ObjectGroup::ObjectId(const pugi::xml_node& element) {
    const std::string text = element.attribute(key::KeyObjectId).value();
    // Ten digits at most keep std::stoull from overflowing; 2147483648 passes here but exceeds
    // LargestObjectId below and gives 0. A sign or a space also gives 0.
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos) return 0;
    const unsigned long long id = std::stoull(text);
    return id <= LargestObjectId ? static_cast<unsigned>(id) : 0;
}

void ObjectGroup::ForEachProperty(const pugi::xml_node& object, LevelFileContext& context,
                                  const std::function<void(const std::string& name)>& apply) {
    ForEachProperty(object, context, {}, apply);
}

void ObjectGroup::ForEachProperty(const pugi::xml_node& object, LevelFileContext& context,
                                  const std::vector<std::string>& appliedLast,
                                  const std::function<void(const std::string& name)>& apply) {
    struct Read {
        std::string Name, Text;
    };
    std::vector<Read> read;
    pugi::xml_node properties = object.child(key::KeyElementProperties);
    for (pugi::xml_node property : properties.children(key::KeyElementProperty)) {
        pugi::xml_attribute name = property.attribute(key::KeyName);
        pugi::xml_attribute value = property.attribute(key::KeyValue);
        // An empty value attribute still counts as present and gives empty text; the element's own
        // text is not consulted then.
        const std::string text = value ? value.value() : property.text().get();
        if (name) {
            read.push_back({name.value(), text});
            continue;
        }
        // Nameless properties are logged during this first pass, before any property is applied.
        context.BeginProperty("", text);
        context.Warn("a property has no name; skipped");
        context.EndProperty();
    }
    auto applyOne = [&](const Read& r) {
        context.BeginProperty(r.Name, r.Text);
        apply(r.Name);
        context.EndProperty();
    };
    auto last = [&](const std::string& name) {
        return std::find(appliedLast.begin(), appliedLast.end(), name) != appliedLast.end();
    };
    for (const Read& r : read)
        if (!last(r.Name)) applyOne(r);
    // The outer loop over the list sets the order: with appliedLast B, A and a file holding A, C,
    // B, the calls are C, B, A. Properties sharing a name keep their file order, so the later one
    // is applied last.
    for (const std::string& name : appliedLast)
        for (const Read& r : read)
            if (r.Name == name) applyOne(r);
}

}  // namespace game
