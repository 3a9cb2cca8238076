#include "editor/DecorEditor.h"

namespace game {

void DecorEditor::Update(const fw::GameTime&) {}

void DecorEditor::Draw(fw::SpriteBatch&) {}

}  // namespace game
