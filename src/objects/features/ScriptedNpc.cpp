#include "objects/features/ScriptedNpc.h"

#include "level/KindNames.h"

namespace game {

ScriptedNpc::ScriptedNpc(fw::Vector2 position) {
    Kind = kind::KindScriptedNpc;
    Position = position;
    BaseY = static_cast<int>(position.Y);
}

}  // namespace game
