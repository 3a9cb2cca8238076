#include "combat/GateBossMissile.h"

#include "names/AssetNames.h"

namespace game {

GateBossMissile::GateBossMissile(fw::Vector2 position, fw::Vector2 velocity, float heading)
    : ChasingBossMissile(position, velocity, heading,
                         {.Chase = {.SpeedCap = 18.0f,
                                    .TurnStep = 0.02f,
                                    .TurnFloor = 0.5f,
                                    .SmokeTint = SmokeBlue,
                                    .FrameMs = 55,
                                    .Frames = 2},
                          .StartSpeed = 1.0f,
                          .HomingDelay = 10,
                          .DepthBase = 69.0,
                          .Sheet = asset::AssetMissile,
                          .CellWidth = 27,
                          .CellHeight = 12,
                          .Origin = fw::Vector2(14.0f, 6.0f),
                          .Scale = 4.0f,
                          .Heard = true,
                          .Puffs = true}) {}

}  // namespace game
