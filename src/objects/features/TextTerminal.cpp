#include "objects/features/TextTerminal.h"

#include "level/KindNames.h"

namespace game {

TextTerminal::TextTerminal(fw::Vector2 position) {
    Kind = kind::KindTextTerminal;
    Position = position;
    Size = fw::Vector2(64.0f, 64.0f);
    Persist = false;
}

}  // namespace game
