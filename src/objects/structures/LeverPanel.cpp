#include "objects/structures/LeverPanel.h"

#include "level/KindNames.h"

namespace game {

LeverPanel::LeverPanel(fw::Vector2 position) {
    Kind = kind::KindLeverPanel;
    Position = position;
}

}  // namespace game
