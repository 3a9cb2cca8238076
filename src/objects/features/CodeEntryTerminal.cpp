#include "objects/features/CodeEntryTerminal.h"

#include "level/KindNames.h"

namespace game {

CodeEntryTerminal::CodeEntryTerminal(fw::Vector2 position) {
    Kind = kind::KindCodeEntryTerminal;
    Position = position;
}

}  // namespace game
