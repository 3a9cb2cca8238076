// The file side of kind declarations: finding the value a stored name belongs to, reading it from
// the level file's text, and writing it back in the form the reader takes.
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "level/KindProperties.h"
#include "level/LevelFileContext.h"
#include "level/LevelObjectWriter.h"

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
        if (p.Form == Stored::None) continue;
        if (p.Name && name == p.Name) return {&p, false};
        if (p.NameY && name == p.NameY) return {&p, true};
    }
    return {};
}

template <class Base>
void Names(const std::vector<KindProperty<Base>>& values, std::vector<std::string>& out) {
    for (const KindProperty<Base>& p : values) {
        if (p.Form == Stored::None) continue;
        if (p.Name) out.emplace_back(p.Name);
        if (p.NameY) out.emplace_back(p.NameY);
    }
}

namespace detail {

inline void ReadInto(int& field, Stored form, int min, int max, LevelFileContext& c) {
    auto v = form == Stored::Held ? c.Held(min, max) : c.Int(min, max);
    if (v) field = *v;
}

inline void ReadInto(float& field, Stored form, const std::vector<float>& choices, LevelFileContext& c) {
    if (form == Stored::Whole) {
        if (auto v = c.Int()) field = static_cast<float>(*v);
        return;
    }
    auto v = form == Stored::Speed ? c.Speed() : c.Decimal();
    if (!v) return;
    if (form != Stored::Choice) {
        field = *v;
        return;
    }
    // A code the declaration does not know picks the first value.
    const int code = static_cast<int>(*v);
    field =
        code > 0 && static_cast<size_t>(code) < choices.size() ? choices[static_cast<size_t>(code)] : choices.front();
}

inline void ReadInto(bool& field, LevelFileContext& c) {
    if (auto v = c.Bool()) field = *v;
}

inline std::string FloatOrWhole(float v, Stored form) {
    return form == Stored::Whole ? LevelObjectWriter::IntText(LevelObjectWriter::WholeNumber(v))
                                 : LevelObjectWriter::FloatText(v);
}

}  // namespace detail

// Reads the value of the property now open in the context into `thing`; on a thing of a class the
// value does not belong to, one log line and no change.
template <class Base>
void Read(const Found<Base>& found, Base& thing, LevelFileContext& c, const char* noun) {
    const KindProperty<Base>& p = *found.Property;
    const bool applied = VisitField(p, thing, [&](auto& field) {
        using V = std::remove_cvref_t<decltype(field)>;
        if constexpr (std::is_same_v<V, int>) detail::ReadInto(field, p.Form, p.Min, p.Max, c);
        if constexpr (std::is_same_v<V, float>) detail::ReadInto(field, p.Form, p.Choices, c);
        if constexpr (std::is_same_v<V, bool>) detail::ReadInto(field, c);
        if constexpr (std::is_same_v<V, fw::Vector2>)
            detail::ReadInto(found.IsY ? field.Y : field.X, p.Form, p.Choices, c);
    });
    if (!applied) {
        c.Warn(std::string("this kind of ") + noun + " has no such property; ignored");
        return;
    }
    if (p.AfterRead) p.AfterRead(thing);
}

// Appends the stored names and texts of one value of `thing`.
template <class Base>
void Write(const KindProperty<Base>& p, const Base& thing, Written& out) {
    if (!p.Written()) return;
    // The getters hand out the field to change; here it is only read.
    Base& readable = const_cast<Base&>(thing);
    VisitField(p, readable, [&](const auto& field) {
        using V = std::remove_cvref_t<decltype(field)>;
        if constexpr (std::is_same_v<V, int>) out.emplace_back(p.Name, LevelObjectWriter::IntText(field));
        if constexpr (std::is_same_v<V, bool>) out.emplace_back(p.Name, LevelObjectWriter::BoolText(field));
        if constexpr (std::is_same_v<V, fw::Vector2>) {
            out.emplace_back(p.Name, detail::FloatOrWhole(field.X, p.Form));
            out.emplace_back(p.NameY, detail::FloatOrWhole(field.Y, p.Form));
        }
        if constexpr (std::is_same_v<V, float>) {
            if (p.Form != Stored::Choice) {
                out.emplace_back(p.Name, detail::FloatOrWhole(field, p.Form));
                return;
            }
            for (size_t code = 0; code < p.Choices.size(); ++code)
                if (p.Choices[code] == field) {
                    out.emplace_back(p.Name, LevelObjectWriter::IntText(static_cast<int>(code)));
                    return;
                }
        }
    });
}

}  // namespace game::kindfile
