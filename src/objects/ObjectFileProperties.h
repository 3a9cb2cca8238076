// The level objects' side of kind declarations: the bounds the file holds object values to, the
// declaration types an object kind names in its `FileProperties()`, the values every object has
// (box, depth, vector) and the keys several kinds share.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "level/KindProperties.h"
#include "level/LevelFileContext.h"
#include "level/LevelKeys.h"

namespace game {

class LevelObject;

using ObjectProperty = KindProperty<LevelObject>;
using ObjectPropertyList = KindProperties<LevelObject>;

namespace panel {
inline constexpr int NearScriptLine = 55;  // the characters' lines below the panel's middle
inline constexpr int NearRadiusLine = 75;
}  // namespace panel

namespace objectfile {

// Bounds of values that the kinds loop over, divide by or index with.
inline constexpr int MaxExtent = 65536;  // box sizes and bar lengths, world units
inline constexpr int MaxLinks = 64;      // segments, chain links
inline constexpr int MaxPerBurst = 64;   // particles per burst

inline constexpr int LastChannel = 4;  // the switch channels the editor offers

// N on a channel: Down lowers it while above 0, Up raises it while below the last, the period zeroes it.
void ChannelKeys(int& channel, const EditArrows& k);
// An entry id: Up and Down by 1 (5 with the left Shift key), never below 0.
void EntryIdKeys(int& id, const EditArrows& k);
// A script number: Up and Down by 1 (10 with Shift), the period zeroes it, never below 0.
void ScriptNumberKeys(int& number, const EditArrows& k);
// A script id: Up and Down by 1 (10 with Shift), Right and Left by 50.
void ScriptIdKeys(int& id, const EditArrows& k);
// The same with 5 for Shift, the step of the walking characters.
void ScriptIdKeysByFive(int& id, const EditArrows& k);
// Whether this slot has collected the note, or acquired the item, of that number.
bool NoteCollected(int textId);
bool ItemAcquired(int itemId);
// K on a door or exit: it leads to the level being edited.
void TakeCurrentLevel(std::string& level, const EditArrows& k);

// Which of the per-kind vector's coordinates a kind's file keeps.
enum class VectorKept { X, Y, Both };

// The per-kind vector as a kind's file keeps it, at its place among the kind's values. A kind that
// declares none writes none: there the vector is play's to change (a hazard's drift, a walker's
// step), and writing it would carry play into the file. The reader takes both names for any kind.
template <class Object = LevelObject>
ObjectProperty KeptVector(VectorKept kept) {
    constexpr float Max = LevelFileContext::MaxVector;
    if (kept == VectorKept::Both)
        return ObjectProperty::Of(&Object::Parameter).FileDecimal(key::KeyVectorX, key::KeyVectorY, -Max, Max);
    if (kept == VectorKept::X)
        return ObjectProperty::Of(&Object::Parameter, Axis::X).FileDecimal(key::KeyVectorX, -Max, Max);
    return ObjectProperty::Of(&Object::Parameter, Axis::Y).FileDecimal(key::KeyVectorY, -Max, Max);
}

// Which of the box's sides a declaration keeps.
enum class BoxPart { Width, Height, Both };

// The box every object has, as the file keeps it: whole numbers up to MaxExtent; a side of 0 or
// less is nothing and written as 0. A kind that tunes or shows its box refines this declaration.
ObjectProperty Box(BoxPart part);
// The box's height, shown on a panel line.
ObjectProperty ShownHeight(int line);
// W sizes a cover or an area: Left, Right, Up, Down, by 4 (32 with Shift).
ObjectProperty AreaSize();

// The values every object has: its box, its depth and its per-kind vector, which every kind reads
// and only a kind that keeps it writes (KeptVector).
const ObjectPropertyList& Common();

// A cycle of seconds (on at, off at, its length) under N, F and T, Down first; whichever is tuned,
// the cycle keeps at least one second, or it would never turn over.
template <class T>
std::vector<ObjectProperty> SecondsCycle(int T::*on, int T::*off, int T::*cycle,
                                         const std::array<const char*, 3>& names, const char* cycleLabel = "Cycle: ") {
    const auto keepsACycle = [cycle](LevelObject& o) {
        if (T* t = dynamic_cast<T*>(&o)) t->*cycle = std::max(t->*cycle, 1);
    };
    std::vector<ObjectProperty> values{
        ObjectProperty::Of(on)
            .File(names[0], Stored::Int)
            .Held(fw::Keys::N, edit::UpDown(1))
            .Shows(panel::Line1, "On at: "),
        ObjectProperty::Of(off)
            .File(names[1], Stored::Int)
            .Held(fw::Keys::F, edit::UpDown(1))
            .Shows(panel::Line2, "Off at: "),
        ObjectProperty::Of(cycle)
            .File(names[2], Stored::Int, 1)
            .Held(fw::Keys::T, edit::UpDown(1))
            .Shows(panel::Line3, cycleLabel),
    };
    for (ObjectProperty& p : values) p.AfterKey = keepsACycle;
    return values;
}

inline constexpr int MaxCharacterScripts = 5;  // a character's script table

// A talking character's stored script names: the count, the near script and the five script ids.
struct CharacterScriptNames {
    const char* Count;
    const char* NearScript;
    std::array<const char*, MaxCharacterScripts> Scripts;
};

// Where a character's script lines stand: the count's panel line, the first script's, the spacing.
struct ScriptPanel {
    int CountLine;
    int FirstLine;
    int Apart;
};

// The script count (T, 0..5: it bounds the table's index), the near script (X) and the five script
// ids (Y H I O P), in the order the file keeps them; `idKeys` steps the ids.
template <class T>
std::vector<ObjectProperty> CharacterScripts(const CharacterScriptNames& names, const ScriptPanel& shown,
                                             void (*idKeys)(int&, const EditArrows&)) {
    static constexpr std::array<fw::Keys, MaxCharacterScripts> Letters{fw::Keys::Y, fw::Keys::H, fw::Keys::I,
                                                                       fw::Keys::O, fw::Keys::P};
    static constexpr std::array<const char*, MaxCharacterScripts> Labels{
        "Script 1: ", "Script 2: ", "Script 3: ", "Script 4: ", "Script 5: "};
    std::vector<ObjectProperty> values{
        ObjectProperty::Of(&T::ScriptCount)
            .File(names.Count, Stored::Held, 0, MaxCharacterScripts)
            .Held(fw::Keys::T, edit::UpDown(1).Within(0, MaxCharacterScripts))
            .Shows(shown.CountLine, "Scripts: "),
        ObjectProperty::Of(&T::AutoScriptId)
            .File(names.NearScript, Stored::Int)
            .Held(fw::Keys::X, idKeys)
            .Shows(panel::NearScriptLine, "Near script: "),
    };
    for (size_t i = 0; i < MaxCharacterScripts; ++i)
        values.push_back(ObjectProperty::Of(&T::ScriptIds, i)
                             .File(names.Scripts[i], Stored::Held)
                             .Held(Letters[i], idKeys)
                             .Shows(shown.FirstLine + shown.Apart * static_cast<int>(i), Labels[i]));
    return values;
}

// The near script's reach (B, by 10), a square half side the file holds to a level's extent.
template <class T>
ObjectProperty NearRadius(const char* name) {
    constexpr int RadiusStep = 10;
    return ObjectProperty::Of(&T::AutoScriptRadius)
        .File(name, Stored::Held, 0, MaxExtent)
        .Held(fw::Keys::B, edit::UpDown(RadiusStep))
        .Shows(panel::NearRadiusLine, "Near radius: ");
}

// The three walk points (Q W E, nudged as a place is) and the pose taken at each (A F G) of the
// walking characters, in the file's order, with the panel's lines naming their keys.
template <class T>
std::vector<ObjectProperty> WalkPointsAndPoses(const std::array<const char*, 6>& points,
                                               const std::array<const char*, 3>& poses) {
    static constexpr std::array<fw::Keys, 3> PointKeys{fw::Keys::Q, fw::Keys::W, fw::Keys::E};
    static constexpr std::array<fw::Keys, 3> PoseKeys{fw::Keys::A, fw::Keys::F, fw::Keys::G};
    static constexpr std::array<const char*, 3> Labels{"Pose 1: ", "Pose 2: ", "Pose 3: "};
    constexpr int PoseApart = 40;
    std::vector<ObjectProperty> values{ObjectProperty{}.ShowsText(panel::Line1, "Walk points: Q W E"),
                                       ObjectProperty{}.ShowsText(panel::Line1 + panel::HalfLine, "Poses: A F G")};
    for (size_t i = 0; i < 3; ++i)
        values.push_back(ObjectProperty::Of(&T::Waypoints, i)
                             .File(points[2 * i], points[2 * i + 1], Stored::Whole)
                             .Held(PointKeys[i], edit::NudgedPoint())
                             .TriedFirst());
    for (size_t i = 0; i < 3; ++i)
        values.push_back(ObjectProperty::Of(&T::WaypointPoses, i)
                             .File(poses[i], Stored::Held)
                             .Held(PoseKeys[i], edit::UpDown(1))
                             .TriedFirst()
                             .Shows(panel::Line3 + PoseApart * static_cast<int>(i), Labels[i]));
    return values;
}

// A shuttle platform's two ends (T the start, E the end, by a tile), its speed (M, at least 1) and
// its width in tiles (B: Right widens, Left narrows down to two tiles, the period sets two), in the
// order the file keeps them.
template <class T>
std::vector<ObjectProperty> ShuttleValues(const std::array<const char*, 5>& names) {
    constexpr float Tile = 64.0f;
    static constexpr auto Tiles = [](float width) { return width / Tile; };
    static constexpr auto WidthKeys = [](T& p, const EditArrows& k) {
        constexpr float Narrowest = 2.0f * Tile;
        if (k.Right) p.Size.X += Tile;
        if (k.Left && p.Size.X > Narrowest) p.Size.X -= Tile;
        if (k.Period) p.Size.X = Narrowest;
    };
    return {
        ObjectProperty::Of(&T::PointA)
            .File(names[0], names[1], Stored::Whole)
            .Held(fw::Keys::T, edit::Point(Tile, Tile))
            .ShowsText(panel::Line2, "End: E, start: T"),
        ObjectProperty::Of(&T::PointB)
            .File(names[2], names[3], Stored::Whole)
            .Held(fw::Keys::E, edit::Point(Tile, Tile))
            .TriedFirst(),
        ObjectProperty::Of(&T::Speed)
            .File(names[4], Stored::Int)
            .Held(fw::Keys::M, edit::UpDown(1).Within(1, 1e30))
            .Shows(panel::Line4, "Speed: "),
        Box(BoxPart::Width).Held(fw::Keys::B, +WidthKeys).ShowsText(panel::Line3, "Width: B"),
        ObjectProperty::Of(&T::Size, Axis::X).Shows(panel::Line1, "Tiles: ").ShownAs(+Tiles),
    };
}

}  // namespace objectfile
}  // namespace game
