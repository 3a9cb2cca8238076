#include "editor/LevelObjectEditor.h"

namespace game {

void LevelObjectEditor::Save() {}

void LevelObjectEditor::Update(const fw::GameTime&) {}

void LevelObjectEditor::Draw(fw::SpriteBatch&) {}

}  // namespace game
