#include "objects/LevelEffectLayer.h"

namespace game {

LevelEffectLayer::LevelEffectLayer(int kind) : Kind(kind) { Enabled = true; }

}  // namespace game
