// What the level-object editor's property blocks share: the class tests, the arrow steps and the
// bounds, and the block functions of each class (one file per family of classes) whose kinds do not
// yet declare their file values (those that do are handled by the declarations' walkers). A key block
// answers true when its letter passed on an object of its class (the object's frame ends there);
// a read-out block lists the class's lines, or nothing for an object of another class.
#pragma once

#include <algorithm>
#include <optional>
#include <string>

#include "editor/EditorInput.h"
#include "editor/ObjectProperties.h"
#include "editor/ReadoutText.h"
#include "objects/LevelObject.h"

namespace game {
class ConveyorBlock;
}

namespace game::editor::blocks {

using fw::Keys;

// The object as T when its kind name is `kind` (and it is a T).
template <class T>
T* ByKind(LevelObject& o, const char* kind) {
    return o.Kind == kind ? dynamic_cast<T*>(&o) : nullptr;
}
// The object as T whatever its kind name.
template <class T>
T* ByClass(LevelObject& o) {
    return dynamic_cast<T*>(&o);
}

inline bool UpKey() { return Pressed(Keys::Up); }
inline bool DownKey() { return Pressed(Keys::Down); }
inline bool LeftKey() { return Pressed(Keys::Left); }
inline bool RightKey() { return Pressed(Keys::Right); }
inline bool PeriodKey() { return Pressed(Keys::OemPeriod); }

// Up adds `up`, then Down adds `down` (each applied once when pressed).
template <class V>
void UpDown(V& v, V up, V down) {
    if (UpKey()) v += up;
    if (DownKey()) v += down;
}
// Left adds `left`, then Right adds `right`.
template <class V>
void LeftRight(V& v, V left, V right) {
    if (LeftKey()) v += left;
    if (RightKey()) v += right;
}
// Right adds `right`, then Left adds `left`.
template <class V>
void RightLeft(V& v, V right, V left) {
    if (RightKey()) v += right;
    if (LeftKey()) v += left;
}
// A point moved on screen axes: Up lowers Y, Down raises it, Left lowers X, Right raises it.
inline void MovePoint(fw::Vector2& p, float step) {
    UpDown(p.Y, -step, step);
    LeftRight(p.X, -step, step);
}
inline int AtLeast(int v, int low) { return std::max(v, low); }
inline int Within(int v, int low, int high) { return std::clamp(v, low, high); }

inline ReadoutLine Line(int offset, const std::string& label) { return {offset, label}; }
inline ReadoutLine Line(int offset, const std::string& label, int v) { return {offset, label + IntText(v)}; }
inline ReadoutLine Line(int offset, const std::string& label, float v) { return {offset, label + FloatText(v)}; }
inline ReadoutLine Line(int offset, const std::string& label, bool v) { return {offset, label + BoolText(v)}; }
inline ReadoutLine Line(int offset, const std::string& label, fw::Vector2 v) { return {offset, label + VectorText(v)}; }

// ---- The blocks, by family ---------------------------------------------------------------------
// The moving platform; its two turns are the placement preview's too.
void FlipMover(ConveyorBlock& p);
void TurnMover(ConveyorBlock& p);
bool MovingPlatformKeys(LevelObject& o);
std::optional<ReadoutLines> MovingPlatformLines(LevelObject& o);

}  // namespace game::editor::blocks
