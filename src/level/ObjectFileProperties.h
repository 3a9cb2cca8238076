// The level objects' side of kind declarations: the bounds the file holds object values to, the
// declaration types an object kind names in its `FileProperties()`, and the keys several kinds share.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "level/KindProperties.h"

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
// Whether this slot has collected the note, or acquired the item, of that number.
bool NoteCollected(int textId);
bool ItemAcquired(int itemId);
// A parallax pair: Up and Down tune the vertical factor, Right and Left the sideways one (by 0.01,
// 0.1 with the left Shift key), the period zeroes both.
void ParallaxKeys(fw::Vector2& parallax, const EditArrows& k);
// K on a door or exit: it leads to the level being edited.
void TakeCurrentLevel(std::string& level, const EditArrows& k);

// The box's height, shown on a panel line.
ObjectProperty ShownHeight(int line);
// W sizes a cover or an area: Left, Right, Up, Down, by 4 (32 with Shift).
ObjectProperty AreaSize();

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

}  // namespace objectfile
}  // namespace game
