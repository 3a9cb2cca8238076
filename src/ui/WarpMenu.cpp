#include "ui/WarpMenu.h"

#include "shell/InputState.h"

namespace game {

void WarpMenu::Update(const fw::GameTime&) {
    if (IsOpen && InputState::CancelPressed()) IsOpen = false;
}

void WarpMenu::Draw(fw::SpriteBatch&) {}

}  // namespace game
