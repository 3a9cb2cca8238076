#include "ui/ValuePanel.h"

#include "shell/InputState.h"

namespace game {

void ValuePanel::Update(const fw::GameTime&) {
    if (IsOpen && InputState::CancelPressed()) IsOpen = false;
}

void ValuePanel::Draw(fw::SpriteBatch&) {}

}  // namespace game
