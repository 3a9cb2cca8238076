#include "objects/structures/ScriptTrigger.h"

#include "level/KindNames.h"

namespace game {

ScriptTrigger::ScriptTrigger(fw::Vector2 position) {
    Kind = kind::KindScriptTrigger;
    Position = position;
}

}  // namespace game
