#include "ui/PauseMenu.h"

namespace game {

void PauseMenu::Open() { IsOpen = true; }

}  // namespace game
