#include "level/LevelScript.h"

namespace game {

void LevelScript::Update() {}

}  // namespace game
