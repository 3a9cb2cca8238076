/*
 * Sets the boss up with 800 health at its spawn point and lets it swallow bombs, which switches it
 * into its stunned action.
 */
#include "enemies/bosses/Boss93.h"

#include "level/KindNames.h"

namespace game {

Boss93::Boss93(fw::Vector2 position) {
    KindName = kind::KindBoss93;
    Position = position;
    SpawnPosition = position;
    Size = fw::Vector2(200.0f, 160.0f);
    Health = 800;
    MaxHealth = Health;
}

bool Boss93::CatchesBomb(const fw::Rectangle& bombBox, bool grenade) {
    const bool ready = grenade ? (Action == 0 || Action == 1 || Action == 2)
                               : (Action == 0 || Action == 1 || Action == 2 || Action == 10 || Action == 11);
    // With the boss at (500, 300) the zone spans x 420 to 640, or 620 for a grenade, and y 348 to
    // 412.
    const fw::Rectangle zone(static_cast<int>(Position.X) - 80, static_cast<int>(Position.Y) + 48, grenade ? 200 : 220,
                             64);
    if (!ready || !zone.Contains(bombBox)) return false;
    Action = StunnedAction;
    Frame = 0;
    FrameTimer = 0.0f;
    Health -= grenade ? 10 : 35;
    ActionTimer = 0;
    AimAngle = 0.0f;
    return true;
}

}  // namespace game
