// Pictures that more than one boss draws, each described once.
#pragma once

#include "shared/SpriteSheet.h"

namespace game::bosssheet {

// The thruster flame under the flying machines (the core boss, the collapse scene's machine and the
// fortress, whose own flame has the same layout), drawn at a random size about its centre.
inline constexpr SpriteSheet Flame{.FrameWidth = 55, .FrameHeight = 39, .Origin = {27.0f, 20.0f}};

}  // namespace game::bosssheet
