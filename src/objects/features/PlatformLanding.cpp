/*
 * Decides whether a player lands on a platform and, if so, places him on it and restores his
 * double jump.
 */
#include "objects/features/PlatformLanding.h"

#include "objects/LevelObject.h"
#include "player/Player.h"

namespace game::platformlanding {

bool Land(Player& player, const LevelObject& platform, float fallTerm) {
    if (player.Velocity.Y <= RisingLimit || player.Boosting) return false;
    // The feet box ends 64 below Position.Y, hence the 64 in the snap: a platform at 500 puts him
    // at 436, with his feet box ending at 500.
    const fw::Rectangle feet(static_cast<int>(player.Position.X) + 8, static_cast<int>(player.Position.Y) + 48, 48, 16);
    const fw::Rectangle top(static_cast<int>(platform.Position.X), static_cast<int>(platform.Position.Y),
                            static_cast<int>(platform.Size.X), 8);
    if (!feet.Intersects(top)) return false;
    player.OnGround = true;
    player.DoubleJumpUsed = false;
    player.Velocity.Y = StandingFall;
    player.FallTerm = fallTerm;
    player.Position.Y = platform.Position.Y - 64.0f;
    return true;
}

}  // namespace game::platformlanding
