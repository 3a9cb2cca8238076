// The editor side of kind declarations: a value's key acting on it, its read-out line, and copying
// or moving the values that belong to the thing rather than to the file.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "editor/EditorFrame.h"
#include "editor/EditorInput.h"
#include "editor/ObjectProperties.h"
#include "editor/ReadoutText.h"
#include "level/KindProperties.h"
#include "level/LevelValues.h"

namespace game::editor {

namespace kindkeys {

inline bool Up() { return Pressed(fw::Keys::Up); }
inline bool Down() { return Pressed(fw::Keys::Down); }
inline bool Left() { return Pressed(fw::Keys::Left); }
inline bool Right() { return Pressed(fw::Keys::Right); }

inline EditArrows Arrows(EditTarget target = EditTarget::Selection) {
    static constexpr std::array<fw::Keys, 10> DigitKeys{fw::Keys::D0, fw::Keys::D1, fw::Keys::D2, fw::Keys::D3,
                                                        fw::Keys::D4, fw::Keys::D5, fw::Keys::D6, fw::Keys::D7,
                                                        fw::Keys::D8, fw::Keys::D9};
    unsigned held = 0;
    for (size_t d = 0; d < DigitKeys.size(); ++d)
        if (Held(DigitKeys[d])) held |= 1u << d;
    return {.Up = Up(),
            .Down = Down(),
            .Left = Left(),
            .Right = Right(),
            .Period = Pressed(fw::Keys::OemPeriod),
            .Shift = Shift(),
            .LeftShift = LeftShift(),
            .Control = Control(),
            .WheelUp = InputState::WheelUp(),
            .WheelDown = InputState::WheelDown(),
            .Digits = held,
            .Target = target};
}

template <class V>
V Stepped(float step) {
    return static_cast<V>(step);
}

// A number under its key; `centre` is the thing's place, moved by LeftRight on request.
template <class V>
void EditNumber(V& v, const KeyStep& k, fw::Vector2& centre) {
    const V step = Stepped<V>(Shift() ? k.ShiftStep : k.Step);
    switch (k.Edit) {
        case KeyEdit::UpDown:
            if (Up()) v += step;
            if (Down()) v -= step;
            break;
        case KeyEdit::LeftRight:
            if (Left() && static_cast<float>(v) > k.NarrowsAbove) {
                v -= step;
                if (k.KeepsLeftEdge) centre.X -= static_cast<float>(step) / 2.0f;
            }
            if (Right()) {
                v += step;
                if (k.KeepsLeftEdge) centre.X += static_cast<float>(step) / 2.0f;
            }
            break;
        case KeyEdit::Cycle:
            v += Stepped<V>(k.Step);
            if (v > Stepped<V>(k.Last)) v = Stepped<V>(k.First);
            break;
        case KeyEdit::Switch:
            v = v == Stepped<V>(k.First) ? Stepped<V>(k.Last) : Stepped<V>(k.First);
            break;
        case KeyEdit::Negate:
            v = -v;
            break;
        case KeyEdit::Depth:
            if constexpr (std::is_same_v<V, float>) DepthKeys(v);
            break;
        default:
            break;
    }
    if (static_cast<double>(v) < k.Min) v = static_cast<V>(k.Min);
    if (static_cast<double>(v) > k.Max) v = static_cast<V>(k.Max);
}

inline void EditPoint(fw::Vector2& p, const KeyStep& k) {
    const float step = Shift() ? k.ShiftStep : k.Step;
    switch (k.Edit) {
        case KeyEdit::Point:  // on the screen: Up lowers y
            if (Up()) p.Y -= step;
            if (Down()) p.Y += step;
            if (Left()) p.X -= step;
            if (Right()) p.X += step;
            break;
        case KeyEdit::Velocity:  // Up raises y
            if (Down()) p.Y -= k.StepY;
            if (Up()) p.Y += k.StepY;
            if (Left()) p.X -= k.Step;
            if (Right()) p.X += k.Step;
            break;
        case KeyEdit::Negate:
            p = -p;
            break;
        default:
            break;
    }
}

}  // namespace kindkeys

// Acts on `thing` when the value's key is down this frame; true when it did (the chain stops there,
// even when no arrow was pressed).
template <class Base>
bool RunKey(const KindProperty<Base>& p, Base& thing, EditTarget target = EditTarget::Selection) {
    if (p.Key == fw::Keys::None || !p.Reaches(target)) return false;
    if (!(p.Trigger == KeyTrigger::Held ? Held(p.Key) : Pressed(p.Key))) return false;
    if (p.NotWithControl && Control()) return false;
    if (p.Step.Edit == KeyEdit::Own) {
        if (p.OwnKey) p.OwnKey(thing, kindkeys::Arrows(target));
        if (p.HandOver) p.HandOver(thing);
        if (p.AfterKey) p.AfterKey(thing);
        return true;
    }
    const bool acted = VisitField(p, thing, [&](auto& field) {
        using V = std::remove_cvref_t<decltype(field)>;
        if constexpr (std::is_same_v<V, bool>) {
            if (p.Step.Edit == KeyEdit::Toggle) field = !field;
        } else if constexpr (std::is_same_v<V, std::string> || std::is_same_v<V, std::vector<int>> ||
                             std::is_same_v<V, std::uint8_t>) {
            // A text, a list or a byte changes only through the kind's own function.
        } else if constexpr (std::is_same_v<V, fw::Vector2>) {
            kindkeys::EditPoint(field, p.Step);
        } else {
            kindkeys::EditNumber(field, p.Step, thing.Position);
        }
    });
    // A value of another class under the kind's name (none is) is left alone rather than cast wrongly,
    // yet its key still ends the chain as the kind's row.
    if (acted && p.HandOver) p.HandOver(thing);
    if (acted && p.AfterKey) p.AfterKey(thing);
    return true;
}

// Runs the keys of `values` that reach `target` from the lowest rank up (equal ranks in declared
// order) until one acts.
template <class Base>
bool RunKeys(const std::vector<KindProperty<Base>>& values, Base& thing, EditTarget target = EditTarget::Selection) {
    std::vector<const KindProperty<Base>*> keyed;
    for (const KindProperty<Base>& p : values)
        if (p.Key != fw::Keys::None) keyed.push_back(&p);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto* a, const auto* b) { return a->KeyRank < b->KeyRank; });
    for (const KindProperty<Base>* p : keyed)
        if (RunKey(*p, thing, target)) return true;
    return false;
}

// The kind's keys first, then those of the family's values it leaves as they are.
template <class Base>
bool RunKeys(const FamilyValues<Base>& values, Base& thing, EditTarget target = EditTarget::Selection) {
    return RunKeys(values.Own, thing, target) || RunKeys(values.Unrefined(), thing, target);
}

// The read-out line of one value, if it has one.
template <class Base>
void AddReadout(const KindProperty<Base>& p, const Base& thing, ReadoutLines& out) {
    if (p.Line == 0) return;
    std::string text = p.Label ? p.Label : "";
    if (p.ShownText) {
        text += p.ShownText(const_cast<Base&>(thing));  // the kind's text is only read from the thing
    } else if (p.ShowsValue) {
        Base& readable = const_cast<Base&>(thing);  // the getters hand out the field; here it is only read
        VisitField(p, readable, [&](const auto& field) {
            using V = std::remove_cvref_t<decltype(field)>;
            if constexpr (std::is_same_v<V, int> || std::is_same_v<V, std::uint8_t>) text += IntText(field);
            if constexpr (std::is_same_v<V, float>) text += FloatText(p.Shown ? p.Shown(field) : field);
            if constexpr (std::is_same_v<V, bool>) text += BoolText(field);
            if constexpr (std::is_same_v<V, fw::Vector2>)
                text += p.PairSeparator ? FloatText(field.X) + p.PairSeparator + FloatText(field.Y) : VectorText(field);
            if constexpr (std::is_same_v<V, std::string>) text += field;
            if constexpr (std::is_same_v<V, std::vector<int>>) text += levelvalue::IntListText(field);
        });
    }
    out.push_back({p.Line, text + p.Suffix});
}

// Every declared line of `thing`, top to bottom.
template <class Base>
void AddReadouts(const std::vector<KindProperty<Base>>& values, const Base& thing, ReadoutLines& out) {
    ReadoutLines lines;
    for (const KindProperty<Base>& p : values) AddReadout(p, thing, lines);
    std::stable_sort(lines.begin(), lines.end(),
                     [](const ReadoutLine& a, const ReadoutLine& b) { return a.Offset < b.Offset; });
    out.insert(out.end(), lines.begin(), lines.end());
}

// The kind's lines, then those of the family's values it leaves as they are.
template <class Base>
void AddReadouts(const FamilyValues<Base>& values, const Base& thing, ReadoutLines& out) {
    AddReadouts(values.Own, thing, out);
    AddReadouts(values.Unrefined(), thing, out);
}

// Copies the tuned values the file does not keep from `from` to `to` (of the same kind).
template <class Base>
void CopyTuned(const std::vector<KindProperty<Base>>& values, const Base& from, Base& to) {
    Base& source = const_cast<Base&>(from);  // only read
    for (const KindProperty<Base>& p : values) {
        if (!p.Copied) continue;
        std::visit(
            [&](const auto& get) {
                using G = std::decay_t<decltype(get)>;
                if constexpr (!std::is_same_v<G, std::monostate>) {
                    auto* a = get(source);
                    auto* b = get(to);
                    if (a && b) *b = *a;
                }
            },
            p.Value);
    }
}

// Moves the points that belong to the thing's place by `delta` (those of its paste only, or also
// those its moves carry); `snapTo` instead sets those the moves carry to the snapped place.
template <class Base>
void MovePlacePoints(const std::vector<KindProperty<Base>>& values, Base& thing, fw::Vector2 delta, bool moveKeys) {
    for (const KindProperty<Base>& p : values) {
        if (!(moveKeys ? p.FollowsMove : p.FollowsPaste)) continue;
        if (auto* get = std::get_if<typename KindProperty<Base>::template Getter<fw::Vector2>>(&p.Value))
            if (fw::Vector2* point = (*get)(thing)) *point += delta;
    }
}
template <class Base>
void SnapPlacePoints(const std::vector<KindProperty<Base>>& values, Base& thing, fw::Vector2 snapTo) {
    for (const KindProperty<Base>& p : values) {
        if (!p.FollowsMove) continue;
        if (auto* get = std::get_if<typename KindProperty<Base>::template Getter<fw::Vector2>>(&p.Value))
            if (fw::Vector2* point = (*get)(thing)) *point = snapTo;
    }
}

}  // namespace game::editor
