// A kind's declaration of the values a level file keeps for it and the editor tunes: for each value
// the field it lives in, the name and form it is stored under, the range the reader holds it to, the
// editor key and step that change it, and the panel line that shows it. The reader, the writer, the
// editor's keys, its read-out and its copy each walk these declarations; a kind lists them once, in
// its own file, and its catalogue line hands them over (decorations and scenery props, one class
// each, declare theirs in their class). The values every thing of a family has are declared once
// for the family; a kind that keys or shows one of them refines that declaration (FamilyValues).
#pragma once

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "fw/Keys.h"
#include "fw/Math.h"
#include "level/PlacedValue.h"

namespace game {

class LevelFileContext;

// How a value is written in the file and read back.
enum class Stored {
    None,     // not in the file
    Int,      // a whole number; outside the range it is refused and the kind's own value stays
    Held,     // a whole number; outside the range it is taken as the nearest end
    Whole,    // a whole number held to any level's extent unless it has a range (then as Int); a
              // decimal field is written without its fraction
    Decimal,  // a decimal
    Speed,    // a decimal within the speeds a level may give
    Bool,
    Choice,  // a code that picks one of the declared values; a value not among them is not written
    Text,    // the text as it stands
    Named,   // a whole number stored as one of the declared names; a name not among them is refused
    Byte,    // a whole number from 0 to 255 (a colour channel)
    List,    // whole numbers joined by commas; an empty list is not written
};

// What the editor key does to the value; the arrows give the direction, Shift the larger (or finer)
// step where one is declared.
enum class KeyEdit {
    None,
    UpDown,     // Up adds the step, Down takes it away
    Point,      // the arrows move a point on the screen (Up lowers its y)
    Velocity,   // the arrows change a velocity (Up raises its y)
    LeftRight,  // Right widens, Left narrows while above a width; the left edge may stay put
    Cycle,      // each press adds the step; past the last value it starts again at the first
    Switch,     // each press flips between two values
    Negate,     // each press turns the value round
    Toggle,     // each press flips a flag
    Depth,      // the editor's depth keys
    Own,        // the kind's own function does what the key does (its after-key hook)
};

enum class KeyTrigger { Held, Pressed };

// What the editor's keys act on: the things of a selection together, the one focused among them, a
// copy waiting in the clipboard, or the preview of the kind a click places.
enum class EditTarget { Selection, Focused, Clipboard, Preview };

// Which of those a key reaches: placed things and clipboard copies, the preview too, or the preview
// alone.
enum class KeyReach { Placed, PlacedAndPreview, Preview };

// The editor's arrows, modifiers and wheel this frame and what they act on, handed to a kind's own
// key function (and to its placement from the preview) so that the kind acts on them without
// reading the editor's input.
struct EditArrows {
    bool Up = false, Down = false, Left = false, Right = false, Period = false;
    bool Shift = false, LeftShift = false, Control = false;
    bool WheelUp = false, WheelDown = false;
    unsigned Digits = 0;  // bit n: the digit key n is held
    EditTarget Target = EditTarget::Selection;

    bool DigitHeld(int digit) const { return (Digits >> digit & 1u) != 0; }
    bool OnPlacedThing() const { return Target == EditTarget::Selection || Target == EditTarget::Focused; }
};

// The panel lines of the editor's read-out, from the panel's top.
namespace panel {
inline constexpr int Line1 = -345;
inline constexpr int Line2 = -305;
inline constexpr int Line3 = -265;
inline constexpr int Line4 = -225;
inline constexpr int Line5 = -185;
inline constexpr int Line6 = -145;
inline constexpr int Line7 = -105;
inline constexpr int Line8 = -65;
inline constexpr int HalfLine = 20;  // a line between two
inline constexpr int ShaftLine = Line6;
inline constexpr int SheetLine = -135;
inline constexpr int RangeXLine = -165;
inline constexpr int WaveDepthLine = -325;
inline constexpr int RangeLine = -95;
inline constexpr int DepthLine = 175;
}  // namespace panel

// The editor key of a value and its step.
struct KeyStep {
    KeyEdit Edit = KeyEdit::None;
    float Step = 0.0f;
    float ShiftStep = 0.0f;
    float StepY = 0.0f;               // Velocity: the step of the y axis
    double Min = -1e30, Max = 1e30;   // the value stays within these after the key
    float NarrowsAbove = -1e30f;      // LeftRight: Left acts only above this
    bool KeepsLeftEdge = false;       // LeftRight: the thing's centre moves half the step
    float First = 0.0f, Last = 0.0f;  // Cycle: wraps past Last to First; Switch: off and on

    KeyStep Within(double min, double max) const {
        KeyStep k = *this;
        k.Min = min;
        k.Max = max;
        return k;
    }
};

namespace edit {
// The top of a count the editor steps (loops, particles): past any use, and far from overflow.
inline constexpr int LargestCount = 1 << 30;
// The arrows' nudge of a place (a thing, a point it keeps), world units: a map pixel, or a tile
// with Shift. The editor's own moves and the kinds' point keys share it.
inline constexpr float NudgeStep = 4.0f;
inline constexpr float NudgeStepShift = 64.0f;
inline constexpr float Nudge(bool shift) { return shift ? NudgeStepShift : NudgeStep; }
inline KeyStep UpDown(float step, float shiftStep) {
    return {.Edit = KeyEdit::UpDown, .Step = step, .ShiftStep = shiftStep};
}
inline KeyStep UpDown(float step) { return UpDown(step, step); }
inline KeyStep Point(float step, float shiftStep) {
    return {.Edit = KeyEdit::Point, .Step = step, .ShiftStep = shiftStep};
}
// A point the arrows nudge as a place is nudged.
inline KeyStep NudgedPoint() { return Point(NudgeStep, NudgeStepShift); }
inline KeyStep Velocity(float stepX, float stepY) {
    return {.Edit = KeyEdit::Velocity, .Step = stepX, .ShiftStep = stepX, .StepY = stepY};
}
inline KeyStep Velocity(float step) { return Velocity(step, step); }
inline KeyStep LeftRight(float step, float shiftStep, float narrowsAbove = -1e30f, bool keepsLeftEdge = false) {
    return {.Edit = KeyEdit::LeftRight,
            .Step = step,
            .ShiftStep = shiftStep,
            .NarrowsAbove = narrowsAbove,
            .KeepsLeftEdge = keepsLeftEdge};
}
inline KeyStep Cycle(float step, float first, float last) {
    return {.Edit = KeyEdit::Cycle, .Step = step, .First = first, .Last = last};
}
inline KeyStep Switch(float off, float on) { return {.Edit = KeyEdit::Switch, .First = off, .Last = on}; }
inline KeyStep Negate() { return {.Edit = KeyEdit::Negate}; }
inline KeyStep Toggle() { return {.Edit = KeyEdit::Toggle}; }
inline KeyStep Depth() { return {.Edit = KeyEdit::Depth}; }

// A parallax pair's steps: the fine one, and the coarse one the left Shift key gives.
inline constexpr float ParallaxStep = 0.01f;
inline constexpr float ParallaxShiftStep = 0.1f;

// A parallax pair by `step`: Up and Down tune the vertical factor, Right and Left the sideways one,
// the period zeroes both.
inline void StepParallax(fw::Vector2& parallax, const EditArrows& k, float step) {
    if (k.Up) parallax.Y += step;
    if (k.Down) parallax.Y -= step;
    if (k.Right) parallax.X += step;
    if (k.Left) parallax.X -= step;
    if (k.Period) parallax = fw::Vector2(0.0f, 0.0f);
}

// The coarse step whenever the left Shift key is held.
inline void ParallaxKeys(fw::Vector2& parallax, const EditArrows& k) {
    StepParallax(parallax, k, k.LeftShift ? ParallaxShiftStep : ParallaxStep);
}
}  // namespace edit

enum class Axis { X, Y };

// One value of a kind. `Base` is the family's base class (the foe, the level object); the field
// getters answer null for a thing of another class, so a walker never writes through a wrong cast.
template <class Base>
struct KindProperty {
    template <class V>
    using Getter = std::function<V*(Base&)>;
    using Field = std::variant<std::monostate, Getter<int>, Getter<float>, Getter<bool>, Getter<fw::Vector2>,
                               Getter<std::string>, Getter<std::uint8_t>, Getter<std::vector<int>>>;
    using Hook = std::function<void(Base&)>;
    using ReadHook = std::function<void(Base&, LevelFileContext&)>;
    using TextHook = std::function<std::string(Base&)>;
    using KeyHook = std::function<void(Base&, const EditArrows&)>;

    Field Value;
    // The file.
    const char* Name = nullptr;   // the stored name (of the x coordinate for a point)
    const char* NameY = nullptr;  // the y coordinate's stored name of a point (none: the file keeps its x alone)
    Stored Form = Stored::None;
    int Min = INT_MIN, Max = INT_MAX;  // Int, Held and Whole
    std::vector<float> Choices;        // Choice: the value of each code
    std::vector<const char*> Names;    // Named: the name of each number from 0
    const char* NamesWhat = "";        // Named: what a refused name is not, for the log line
    bool Bounded = false;              // Decimal: held to [Low, High] rather than any level's extent
    float Low = 0.0f, High = 0.0f;
    bool ReadOnly = false;   // read under this name, never written
    bool WriteOnly = false;  // written for the tile-map editors, never read back
    bool ReadLast = false;   // read after the thing's other values, wherever the file has it
    bool Adds = false;       // the file's value is added to what the thing has (a name given twice adds both)
    bool Floored = false;    // a whole number below Floor is written as Floor
    int Floor = 0;
    Hook HandOver;  // a value play changes (OfPlaced): gives the placed value to the field play runs on,
                    // after the file or a key set it and before AfterRead or AfterKey
    Hook AfterRead;
    ReadHook AfterReadIn;  // with the file's context for its log lines; only when the file's value was taken
    // The editor key.
    fw::Keys Key = fw::Keys::None;
    KeyTrigger Trigger = KeyTrigger::Held;
    KeyStep Step;
    int KeyRank = 0;              // the kind's keys are tried from the lowest rank up, equal ranks in declared order
    bool NotWithControl = false;  // the key does nothing while Control is held
    KeyReach Reach = KeyReach::Placed;
    Hook AfterKey;
    KeyHook OwnKey;  // Own: what the key does
    // The read-out.
    int Line = 0;  // panel line; 0: not shown
    const char* Label = nullptr;
    const char* Suffix = "";
    bool ShowsValue = true;
    float (*Shown)(float) = nullptr;      // how a decimal is shown, if not as it is
    const char* PairSeparator = nullptr;  // a point shown as its x, this, and its y
    TextHook ShownText;                   // the line's text after the label, made by the kind
    // Copying and moving.
    bool Copied = false;        // a tuned value the file does not keep; a copy carries it
    bool FollowsPaste = false;  // a point of the place: a pasted copy's moves by the same offset
    bool FollowsMove = false;   // ...and the editor's moving and snapping carry it too

    // The field `field` of class T.
    template <class T, class V>
    static KindProperty Of(V T::*field) {
        KindProperty p;
        p.Value = Getter<V>([field](Base& thing) -> V* {
            T* t = dynamic_cast<T*>(&thing);
            return t ? &(t->*field) : nullptr;
        });
        return p;
    }
    // One coordinate of the point field `field` of class T.
    template <class T>
    static KindProperty Of(fw::Vector2 T::*field, Axis axis) {
        KindProperty p;
        p.Value = Getter<float>([field, axis](Base& thing) -> float* {
            T* t = dynamic_cast<T*>(&thing);
            if (!t) return nullptr;
            return axis == Axis::X ? &(t->*field).X : &(t->*field).Y;
        });
        return p;
    }

    // A value that play changes: `field` (of class U, which T derives from or is) is what play runs
    // on, `placed` the value kept beside it as placed (level/PlacedValue.h). The file, the editor's
    // keys and its read-out work on the placed value, and every reading or key hands it on to the
    // field.
    template <class T, class U, class V>
    static KindProperty OfPlaced(PlacedValue<V> T::*placed, V U::*field) {
        KindProperty p;
        p.Value = Getter<V>([placed, field](Base& thing) -> V* {
            T* t = dynamic_cast<T*>(&thing);
            return t ? &(t->*placed).Of(t->*field) : nullptr;
        });
        p.HandOver = [placed, field](Base& thing) {
            if (T* t = dynamic_cast<T*>(&thing)) t->*field = (t->*placed).Of(t->*field);
        };
        return p;
    }
    // One coordinate of a point that play changes (the whole point is handed on).
    template <class T, class U>
    static KindProperty OfPlaced(PlacedValue<fw::Vector2> T::*placed, fw::Vector2 U::*field, Axis axis) {
        KindProperty p = OfPlaced(placed, field);
        p.Value = Getter<float>([placed, field, axis](Base& thing) -> float* {
            T* t = dynamic_cast<T*>(&thing);
            if (!t) return nullptr;
            fw::Vector2& v = (t->*placed).Of(t->*field);
            return axis == Axis::X ? &v.X : &v.Y;
        });
        return p;
    }

    // The member `inner` of the field `field` of class T (a colour's channel).
    template <class T, class S, class V>
    static KindProperty Of(S T::*field, V S::*inner) {
        KindProperty p;
        p.Value = Getter<V>([field, inner](Base& thing) -> V* {
            T* t = dynamic_cast<T*>(&thing);
            return t ? &(t->*field.*inner) : nullptr;
        });
        return p;
    }

    // One element of the array field `field` of class T.
    template <class T, class V, size_t N>
    static KindProperty Of(std::array<V, N> T::*field, size_t index) {
        KindProperty p;
        p.Value = Getter<V>([field, index](Base& thing) -> V* {
            T* t = dynamic_cast<T*>(&thing);
            return t ? &(t->*field)[index] : nullptr;
        });
        return p;
    }

    // One coordinate of one point of the array field `field` of class T.
    template <class T, size_t N>
    static KindProperty Of(std::array<fw::Vector2, N> T::*field, size_t index, Axis axis) {
        KindProperty p;
        p.Value = Getter<float>([field, index, axis](Base& thing) -> float* {
            T* t = dynamic_cast<T*>(&thing);
            if (!t) return nullptr;
            return axis == Axis::X ? &(t->*field)[index].X : &(t->*field)[index].Y;
        });
        return p;
    }

    KindProperty File(const char* name, Stored form, int min = INT_MIN, int max = INT_MAX) const {
        KindProperty p = *this;
        p.Name = name;
        p.Form = form;
        p.Min = min;
        p.Max = max;
        return p;
    }
    KindProperty File(const char* nameX, const char* nameY, Stored form, int min = INT_MIN, int max = INT_MAX) const {
        KindProperty p = File(nameX, form, min, max);
        p.NameY = nameY;
        return p;
    }
    KindProperty FileChoice(const char* name, std::initializer_list<float> values) const {
        KindProperty p = File(name, Stored::Choice);
        p.Choices = values;
        return p;
    }
    // A decimal held to [low, high] when read.
    KindProperty FileDecimal(const char* name, float low, float high) const {
        KindProperty p = File(name, Stored::Decimal);
        p.Bounded = true;
        p.Low = low;
        p.High = high;
        return p;
    }
    KindProperty FileDecimal(const char* nameX, const char* nameY, float low, float high) const {
        KindProperty p = FileDecimal(nameX, low, high);
        p.NameY = nameY;
        return p;
    }
    // A number stored as the name at its place in `names`; `what` names what the names are.
    KindProperty FileNamed(const char* name, std::initializer_list<const char*> names, const char* what) const {
        KindProperty p = File(name, Stored::Named);
        p.Names = names;
        p.NamesWhat = what;
        return p;
    }
    KindProperty ReadAfterOthers() const {
        KindProperty p = *this;
        p.ReadLast = true;
        return p;
    }
    // An older or second name the reader also takes; the writer writes only the first.
    KindProperty ReadOnlyFile(const char* name, Stored form) const { return File(name, form).ReadNotWritten(); }
    // The value as declared, read but never written (a family's value that only some kinds keep).
    KindProperty ReadNotWritten() const {
        KindProperty p = *this;
        p.ReadOnly = true;
        return p;
    }
    // Written under this name for the tile-map editors; the reader passes it by.
    KindProperty WriteOnlyFile(const char* name, Stored form) const {
        KindProperty p = File(name, form);
        p.WriteOnly = true;
        return p;
    }
    // The file's value is added to the thing's (each time the name is given).
    KindProperty AddedOnRead() const {
        KindProperty p = *this;
        p.Adds = true;
        return p;
    }
    // A whole number below `floor` is written as `floor` (a size or a hold below nothing is nothing).
    KindProperty WrittenFrom(int floor) const {
        KindProperty p = *this;
        p.Floored = true;
        p.Floor = floor;
        return p;
    }
    template <class T>
    KindProperty ThenOnRead(void (*hook)(T&)) const {
        KindProperty p = *this;
        p.AfterRead = Cast(hook);
        return p;
    }
    template <class T>
    KindProperty ThenOnRead(void (*hook)(T&, LevelFileContext&)) const {
        KindProperty p = *this;
        p.AfterReadIn = [hook](Base& thing, LevelFileContext& c) {
            if (T* t = dynamic_cast<T*>(&thing)) hook(*t, c);
        };
        return p;
    }
    KindProperty Held(fw::Keys key, KeyStep step) const { return Keyed(key, KeyTrigger::Held, step); }
    KindProperty Pressed(fw::Keys key, KeyStep step) const { return Keyed(key, KeyTrigger::Pressed, step); }
    // The key runs the kind's own function: on the thing (a T the family derives) or on this value's
    // field (an int&, a float&...), with the arrows of the frame.
    template <class T>
    KindProperty Held(fw::Keys key, void (*does)(T&, const EditArrows&)) const {
        return Keyed(key, KeyTrigger::Held, KeyStep{.Edit = KeyEdit::Own}).Doing(does);
    }
    template <class T>
    KindProperty Pressed(fw::Keys key, void (*does)(T&, const EditArrows&)) const {
        return Keyed(key, KeyTrigger::Pressed, KeyStep{.Edit = KeyEdit::Own}).Doing(does);
    }
    // The key does nothing while Control is held (the editor gives Control and it other meanings).
    KindProperty UnlessControl() const {
        KindProperty p = *this;
        p.NotWithControl = true;
        return p;
    }
    // The key tunes the preview of the kind to place as well, or only the preview.
    KindProperty AlsoOnThePreview() const { return Reaching(KeyReach::PlacedAndPreview); }
    KindProperty OnlyOnThePreview() const { return Reaching(KeyReach::Preview); }
    // Its key is tried before the kind's keys of no rank of their own.
    KindProperty TriedFirst() const { return TriedAt(FirstRank); }
    KindProperty TriedAt(int rank) const {
        KindProperty p = *this;
        p.KeyRank = rank;
        return p;
    }
    static constexpr int FirstRank = -1;
    template <class T>
    KindProperty ThenOnKey(void (*hook)(T&)) const {
        KindProperty p = *this;
        p.AfterKey = Cast(hook);
        return p;
    }
    KindProperty Shows(int line, const char* label, const char* suffix = "") const {
        KindProperty p = *this;
        p.Line = line;
        p.Label = label;
        p.Suffix = suffix;
        return p;
    }
    // A panel line of text alone (what the key does), without the value.
    KindProperty ShowsText(int line, const char* text) const {
        KindProperty p = Shows(line, text);
        p.ShowsValue = false;
        return p;
    }
    // A panel line whose text after the label the kind makes.
    template <class T>
    KindProperty ShowsMade(int line, const char* label, std::string (*made)(T&)) const {
        KindProperty p = Shows(line, label);
        p.ShownText = [made](Base& thing) {
            T* t = dynamic_cast<T*>(&thing);
            return t ? made(*t) : std::string();
        };
        return p;
    }
    // A point on a panel line: the label, its x, `separator`, its y.
    KindProperty ShowsPair(int line, const char* label, const char* separator) const {
        KindProperty p = Shows(line, label);
        p.PairSeparator = separator;
        return p;
    }
    KindProperty ShownAs(float (*shown)(float)) const {
        KindProperty p = *this;
        p.Shown = shown;
        return p;
    }
    KindProperty CopiedWithThing() const {
        KindProperty p = *this;
        p.Copied = true;
        return p;
    }
    KindProperty FollowsItsPaste() const {
        KindProperty p = *this;
        p.FollowsPaste = true;
        return p;
    }
    KindProperty FollowsItsPlace() const {
        KindProperty p = FollowsItsPaste();
        p.FollowsMove = true;
        return p;
    }

    bool Written() const { return Name != nullptr && Form != Stored::None && !ReadOnly; }
    bool Read() const { return Form != Stored::None && !WriteOnly; }
    // The key acts on things of that target.
    bool Reaches(EditTarget target) const {
        if (target == EditTarget::Preview) return Reach != KeyReach::Placed;
        return Reach != KeyReach::Preview;
    }
    // Both declare a value under one stored name.
    bool SharesANameWith(const KindProperty& other) const {
        for (const char* mine : {Name, NameY})
            for (const char* theirs : {other.Name, other.NameY})
                if (mine && theirs && std::string(mine) == theirs) return true;
        return false;
    }

private:
    KindProperty Reaching(KeyReach reach) const {
        KindProperty p = *this;
        p.Reach = reach;
        return p;
    }
    template <class T>
    KindProperty Doing(void (*does)(T&, const EditArrows&)) const {
        KindProperty p = *this;
        if constexpr (std::is_base_of_v<Base, T>) {
            p.OwnKey = [does](Base& thing, const EditArrows& k) {
                if (T* t = dynamic_cast<T*>(&thing)) does(*t, k);
            };
        } else {
            const auto* get = std::get_if<Getter<T>>(&Value);
            if (get)
                p.OwnKey = [get = *get, does](Base& thing, const EditArrows& k) {
                    if (T* field = get(thing)) does(*field, k);
                };
        }
        return p;
    }
    KindProperty Keyed(fw::Keys key, KeyTrigger trigger, KeyStep step) const {
        KindProperty p = *this;
        p.Key = key;
        p.Trigger = trigger;
        p.Step = step;
        return p;
    }
    template <class T>
    static Hook Cast(void (*hook)(T&)) {
        return [hook](Base& thing) {
            if (T* t = dynamic_cast<T*>(&thing)) hook(*t);
        };
    }
};

// Calls `fn` with the value's field in `thing`; false when the value has no field or the getter
// answers none (a thing of another class), and then `fn` is not called.
template <class Base, class Fn>
bool VisitField(const KindProperty<Base>& p, Base& thing, Fn&& fn) {
    bool found = false;
    std::visit(
        [&](const auto& get) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(get)>, std::monostate>) {
                if (auto* field = get(thing)) {
                    found = true;
                    fn(*field);
                }
            }
        },
        p.Value);
    return found;
}

// Gives the keys of `values` the order the kind tries its letters in, first to last, whatever order
// the file keeps the values in; values under one letter keep their declared order, and a key not
// listed comes after the listed ones.
template <class Base>
void TryLettersInOrder(std::vector<KindProperty<Base>>& values, std::initializer_list<fw::Keys> letters) {
    for (KindProperty<Base>& p : values) {
        if (p.Key == fw::Keys::None) continue;
        int rank = 0;
        for (const fw::Keys letter : letters) {
            if (letter == p.Key) break;
            ++rank;
        }
        p.KeyRank = rank;
    }
}

// Sets every key of `values` to tune the preview as well (a family whose preview takes all its keys).
template <class Base>
void KeysReachThePreview(std::vector<KindProperty<Base>>& values) {
    for (KindProperty<Base>& p : values)
        if (p.Key != fw::Keys::None) p.Reach = KeyReach::PlacedAndPreview;
}

// A kind's whole declaration: its values, and whether the file keeps it where it stands now rather
// than at its home (for things whose home is their patrol or their width).
template <class Base>
struct KindProperties {
    std::vector<KindProperty<Base>> Values;
    bool KeptWhereItStands = false;
};

// A kind's values together with those every thing of its family has. A kind refines a common value
// by declaring it under the same stored name (with its key or panel line): its declaration then
// stands for the common one, in the common one's place in the file.
template <class Base>
struct FamilyValues {
    const std::vector<KindProperty<Base>>& Common;
    const std::vector<KindProperty<Base>>& Own;

    // The kind's declaration that stands for this common value, if any.
    const KindProperty<Base>* Refinement(const KindProperty<Base>& common) const {
        for (const KindProperty<Base>& p : Own)
            if (p.SharesANameWith(common)) return &p;
        return nullptr;
    }
    // The common values the kind leaves as they are.
    std::vector<KindProperty<Base>> Unrefined() const {
        std::vector<KindProperty<Base>> left;
        for (const KindProperty<Base>& p : Common)
            if (!Refinement(p)) left.push_back(p);
        return left;
    }
};

}  // namespace game
