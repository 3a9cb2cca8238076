#include "editor/SceneryEditor.h"

namespace game {

void SceneryEditor::Update(const fw::GameTime&) {}

void SceneryEditor::Draw(fw::SpriteBatch&) {}

}  // namespace game
