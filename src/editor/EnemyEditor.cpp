#include "editor/EnemyEditor.h"

namespace game {

void EnemyEditor::Save() {}

void EnemyEditor::Update(const fw::GameTime&) {}

void EnemyEditor::Draw(fw::SpriteBatch&) {}

}  // namespace game
