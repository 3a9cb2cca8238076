#include "combat/SmallBossMissile.h"

#include "names/AssetNames.h"

namespace game {

namespace {
constexpr float kHeadingRight = 90.0f;  // degrees
}  // namespace

SmallBossMissile::SmallBossMissile(fw::Vector2 position, fw::Vector2 velocity)
    : ChasingBossMissile(position, velocity, kHeadingRight,
                         {.Chase = {.SpeedCap = 18.0f,
                                    .TurnStep = 0.02f,
                                    .TurnFloor = 0.5f,
                                    .SmokeTint = SmokeYellow,
                                    .FrameMs = 50,
                                    .Frames = 2},
                          .StartSpeed = 1.0f,
                          .HomingDelay = 30,
                          .DepthBase = 79.0,
                          .Sheet = asset::AssetMissileSmall,
                          .CellWidth = 18,
                          .CellHeight = 9,
                          .Origin = fw::Vector2(9.0f, 4.0f),
                          .Scale = 6.0f,
                          .Heard = false,
                          .Puffs = false}) {
    Damage = DefaultDamage;
}

}  // namespace game
