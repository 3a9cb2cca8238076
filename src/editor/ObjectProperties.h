// The level-object editor's per-class property keys and read-out lines. Each class that the editor
// tunes has a key block (a held or pressed letter with the arrows changes its fields) and most have
// a read-out block (the lines the panel shows for it). The blocks are tried in one fixed class
// order; the first whose letter and class test pass handles the object for the frame.
#pragma once

#include <string>
#include <vector>

namespace game {

class LevelObject;

namespace editor {

// One read-out line: its place below the camera centre and its text.
struct ReadoutLine {
    int Offset = 0;
    std::string Text;
    bool operator==(const ReadoutLine&) const = default;
};
using ReadoutLines = std::vector<ReadoutLine>;

// Runs the property keys of the object's class for this frame. True: a block's letter passed, so
// the rest of the command chain (depth, move, snap) leaves the object alone this frame.
bool RunPropertyKeys(LevelObject& object);
// The class lines of the read-out for the object (none for a class without a read-out).
ReadoutLines ClassLines(LevelObject& object);

}  // namespace editor
}  // namespace game
