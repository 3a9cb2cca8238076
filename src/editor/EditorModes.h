// The game's four editor modes as the set the gameplay screen runs.
#pragma once

#include "gameplay/EditorMode.h"

namespace game {

// The modes the shared state holds, read anew at every call (a test or a content load replaces them).
const EditorModeSet& GameEditorModes();

}  // namespace game
