#include "shell/Screen.h"

namespace game {

// LoadContent runs from the base constructor, so a derived class's override is not reached here:
// screens that load content do it in their own constructor.
Screen::Screen(MainGame* owner) : Owner(owner) { Screen::LoadContent(); }

void Screen::Draw(fw::SpriteBatch&) {}
void Screen::Update(const fw::GameTime&) {}
void Screen::LoadContent() {}

}  // namespace game
