#include "gameplay/EditorMode.h"

namespace game {

namespace {

const EditorModeSet* gRegisteredModes = nullptr;

}  // namespace

void RegisterEditorModes(const EditorModeSet* set) { gRegisteredModes = set; }

EditorModeArray EditorModes() { return gRegisteredModes ? gRegisteredModes->Modes() : EditorModeArray{}; }

}  // namespace game
