/*
 * Holds the one registered editor mode set, by pointer without owning it, and asks it anew on each
 * EditorModes() call.
 */
#include "gameplay/EditorMode.h"

namespace game {

namespace {
namespace editor_mode {

const EditorModeSet* registeredModes = nullptr;

}  // namespace editor_mode
}  // namespace

void RegisterEditorModes(const EditorModeSet* set) { editor_mode::registeredModes = set; }

EditorModeArray EditorModes() {
    return editor_mode::registeredModes ? editor_mode::registeredModes->Modes() : EditorModeArray{};
}

}  // namespace game
