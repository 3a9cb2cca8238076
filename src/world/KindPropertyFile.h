// The file side of kind declarations: finding the value a stored name belongs to, reading it from
// the level file's text, and writing it back in the form the reader takes.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "level/KindProperties.h"
#include "level/LevelFileContext.h"
#include "level/LevelValues.h"

namespace game::kindfile {

using Written = std::vector<std::pair<std::string, std::string>>;

// A declared value found by a stored name, and which coordinate of a point the name is.
template <class Base>
struct Found {
    const KindProperty<Base>* Property = nullptr;
    bool IsY = false;
};

template <class Base>
Found<Base> Find(const std::vector<KindProperty<Base>>& values, const std::string& name) {
    for (const KindProperty<Base>& p : values) {
        if (!p.Read()) continue;
        if (p.Name && name == p.Name) return {&p, false};
        if (p.NameY && name == p.NameY) return {&p, true};
    }
    return {};
}

// The kind's own declaration first, then the family's.
template <class Base>
Found<Base> Find(const FamilyValues<Base>& values, const std::string& name) {
    Found<Base> found = Find(values.Own, name);
    return found.Property ? found : Find(values.Common, name);
}

// The stored names the reader takes.
template <class Base>
void Names(const std::vector<KindProperty<Base>>& values, std::vector<std::string>& out) {
    for (const KindProperty<Base>& p : values) {
        if (!p.Read()) continue;
        if (p.Name) out.emplace_back(p.Name);
        if (p.NameY) out.emplace_back(p.NameY);
    }
}

namespace detail {

// Without bounds of its own, a whole number is held to any level's extent.
template <class Base>
std::optional<int> WholeOf(const KindProperty<Base>& p, LevelFileContext& c) {
    const bool unbounded = p.Min == INT_MIN && p.Max == INT_MAX;
    return unbounded ? c.Int() : c.Int(p.Min, p.Max);
}

// Each answers whether the file's value was taken.
template <class Base>
bool ReadInto(int& field, const KindProperty<Base>& p, LevelFileContext& c) {
    if (p.Form == Stored::Named) {
        for (size_t i = 0; i < p.Names.size(); ++i)
            if (c.Text() == p.Names[i]) {
                field = static_cast<int>(i);
                return true;
            }
        c.Warn("\"" + c.Text() + "\" is not " + p.NamesWhat + "; ignored");
        return false;
    }
    auto v = p.Form == Stored::Held    ? c.Held(p.Min, p.Max)
             : p.Form == Stored::Whole ? WholeOf(p, c)
                                       : c.Int(p.Min, p.Max);
    if (v) field = p.Adds ? field + *v : *v;
    return v.has_value();
}

template <class Base>
bool ReadInto(float& field, const KindProperty<Base>& p, LevelFileContext& c) {
    if (p.Form == Stored::Whole) {
        auto v = WholeOf(p, c);
        if (v) field = p.Adds ? field + static_cast<float>(*v) : static_cast<float>(*v);
        return v.has_value();
    }
    auto v = p.Form == Stored::Speed ? c.Speed() : p.Bounded ? c.Decimal(p.Low, p.High) : c.Decimal();
    if (!v) return false;
    if (p.Form != Stored::Choice) {
        field = p.Adds ? field + *v : *v;
        return true;
    }
    // A code the declaration does not know picks the first value.
    const int code = static_cast<int>(*v);
    field = code > 0 && static_cast<size_t>(code) < p.Choices.size() ? p.Choices[static_cast<size_t>(code)]
                                                                     : p.Choices.front();
    return true;
}

inline bool ReadInto(bool& field, LevelFileContext& c) {
    auto v = c.Bool();
    if (v) field = *v;
    return v.has_value();
}

inline bool ReadInto(std::uint8_t& field, LevelFileContext& c) {
    auto v = c.Byte();
    if (v) field = static_cast<std::uint8_t>(*v);
    return v.has_value();
}

inline bool ReadInto(std::vector<int>& field, LevelFileContext& c) {
    auto v = c.IntList();
    if (v) field = *v;
    return v.has_value();
}

template <class Base>
std::string WholeText(int v, const KindProperty<Base>& p) {
    return levelvalue::IntText(p.Floored ? std::max(v, p.Floor) : v);
}

template <class Base>
std::string FloatOrWhole(float v, const KindProperty<Base>& p) {
    return p.Form == Stored::Whole ? WholeText(fw::Trunc(v), p) : levelvalue::FloatText(v);
}

}  // namespace detail

// Reads the value of the property now open in the context into `thing`; on a thing of a class the
// value does not belong to, one log line and no change.
template <class Base>
void Read(const Found<Base>& found, Base& thing, LevelFileContext& c, const char* noun) {
    const KindProperty<Base>& p = *found.Property;
    bool taken = false;
    const bool applied = VisitField(p, thing, [&](auto& field) {
        using V = std::remove_cvref_t<decltype(field)>;
        if constexpr (std::is_same_v<V, int>) taken = detail::ReadInto(field, p, c);
        if constexpr (std::is_same_v<V, float>) taken = detail::ReadInto(field, p, c);
        if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, std::uint8_t> || std::is_same_v<V, std::vector<int>>)
            taken = detail::ReadInto(field, c);
        if constexpr (std::is_same_v<V, std::string>) {
            field = c.Text();
            taken = true;
        }
        if constexpr (std::is_same_v<V, fw::Vector2>) taken = detail::ReadInto(found.IsY ? field.Y : field.X, p, c);
    });
    if (!applied) {
        c.Warn(std::string("this kind of ") + noun + " has no such property; ignored");
        return;
    }
    if (p.HandOver) p.HandOver(thing);
    if (p.AfterRead) p.AfterRead(thing);
    if (taken && p.AfterReadIn) p.AfterReadIn(thing, c);
}

// Takes every value of `thing` that play changes as it stands now, as placed (level/PlacedValue.h):
// run once a thing is read, and when the editor puts one down, so that what play does afterwards
// never reaches its file.
template <class Base>
void TakePlaced(const std::vector<KindProperty<Base>>& values, Base& thing) {
    for (const KindProperty<Base>& p : values) VisitField(p, thing, [](const auto&) {});
}
template <class Base>
void TakePlaced(const FamilyValues<Base>& values, Base& thing) {
    TakePlaced(values.Common, thing);
    TakePlaced(values.Own, thing);
}

// Appends the stored names and texts of one value of `thing`.
template <class Base>
void Write(const KindProperty<Base>& p, const Base& thing, Written& out) {
    if (!p.Written()) return;
    // The getters hand out the field to change; here it is only read.
    Base& readable = const_cast<Base&>(thing);
    VisitField(p, readable, [&](const auto& field) {
        using V = std::remove_cvref_t<decltype(field)>;
        if constexpr (std::is_same_v<V, int>) {
            if (p.Form != Stored::Named)
                out.emplace_back(p.Name, detail::WholeText(field, p));
            else if (field >= 0 && static_cast<size_t>(field) < p.Names.size())
                out.emplace_back(p.Name, p.Names[static_cast<size_t>(field)]);
        }
        if constexpr (std::is_same_v<V, std::uint8_t>) out.emplace_back(p.Name, levelvalue::IntText(field));
        if constexpr (std::is_same_v<V, std::vector<int>>)
            if (!field.empty()) out.emplace_back(p.Name, levelvalue::IntListText(field));
        if constexpr (std::is_same_v<V, std::string>) out.emplace_back(p.Name, field);
        if constexpr (std::is_same_v<V, bool>) out.emplace_back(p.Name, levelvalue::BoolText(field));
        if constexpr (std::is_same_v<V, fw::Vector2>) {
            out.emplace_back(p.Name, detail::FloatOrWhole(field.X, p));
            if (p.NameY) out.emplace_back(p.NameY, detail::FloatOrWhole(field.Y, p));
        }
        if constexpr (std::is_same_v<V, float>) {
            if (p.Form != Stored::Choice) {
                out.emplace_back(p.Name, detail::FloatOrWhole(field, p));
                return;
            }
            for (size_t code = 0; code < p.Choices.size(); ++code)
                if (p.Choices[code] == field) {
                    out.emplace_back(p.Name, levelvalue::IntText(static_cast<int>(code)));
                    return;
                }
        }
    });
}

// Appends the stored names and texts of every value of `thing`, in the file's order.
template <class Base>
void Write(const std::vector<KindProperty<Base>>& values, const Base& thing, Written& out) {
    for (const KindProperty<Base>& p : values) Write(p, thing, out);
}

// The family's values first, each refined one where the family has it, then the kind's others.
template <class Base>
Written Write(const FamilyValues<Base>& values, const Base& thing) {
    Written out;
    std::vector<const KindProperty<Base>*> done;
    const auto once = [&](const KindProperty<Base>& p) {
        if (std::find(done.begin(), done.end(), &p) != done.end()) return;
        done.push_back(&p);
        Write(p, thing, out);
    };
    for (const KindProperty<Base>& common : values.Common) {
        if (!common.Written()) continue;
        const KindProperty<Base>* refined = values.Refinement(common);
        once(refined ? *refined : common);
    }
    for (const KindProperty<Base>& p : values.Own) once(p);
    return out;
}

}  // namespace game::kindfile
