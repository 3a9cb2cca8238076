#include "gameplay/EditorMode.h"

namespace game {

namespace {
namespace editor_mode {

const EditorModeSet* gRegisteredModes = nullptr;

}  // namespace editor_mode
}  // namespace

void RegisterEditorModes(const EditorModeSet* set) { editor_mode::gRegisteredModes = set; }

EditorModeArray EditorModes() {
    return editor_mode::gRegisteredModes ? editor_mode::gRegisteredModes->Modes() : EditorModeArray{};
}

}  // namespace game
