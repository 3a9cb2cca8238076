#include "combat/LongBossMissile.h"

#include "names/AssetNames.h"

namespace game {

LongBossMissile::LongBossMissile(fw::Vector2 position, fw::Vector2 velocity, float heading)
    : ChasingBossMissile(position, velocity, heading,
                         {.Chase = {.SpeedCap = 10.0f,
                                    .TurnStep = 0.02f,
                                    .TurnFloor = 0.8f,
                                    .SmokeTint = SmokeBlue,
                                    .FrameMs = 55,
                                    .Frames = 4},
                          .StartSpeed = 3.0f,
                          .HomingDelay = 20,
                          .DepthBase = 72.0,
                          .Sheet = asset::AssetMissileLong,
                          .CellWidth = 33,
                          .CellHeight = 15,
                          .Origin = fw::Vector2(17.0f, 8.0f),
                          .Scale = 4.0f,
                          .Heard = false,
                          .Puffs = false}) {}

}  // namespace game
