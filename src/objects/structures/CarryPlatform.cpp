#include "objects/structures/CarryPlatform.h"

#include "combat/ImpactEffect.h"
#include "combat/Projectile.h"
#include "level/KindNames.h"
#include "player/Player.h"
#include "shell/CueNames.h"
#include "shell/MainGame.h"

namespace game {

CarryPlatform::CarryPlatform(fw::Vector2 position) {
    Kind = kind::KindCarryPlatform;
    Position = position;
    TriggerPoint = position - fw::Vector2(100.0f, 100.0f);
}

ShotScan CarryPlatform::ReactToShot(Projectile& shot, const fw::Rectangle& shotBox) {
    const fw::Rectangle trigger(static_cast<int>(TriggerPoint.X) - TriggerHalf,
                                static_cast<int>(TriggerPoint.Y) - TriggerHalf, 2 * TriggerHalf, 2 * TriggerHalf);
    if (!shotBox.Intersects(trigger)) return ShotScan::Continue;
    TriggerFrame = 6;
    TriggerTimer = 0.0f;
    Frame = 5;
    FrameTimer = 0.0f;
    Player* rider = Riders > 0 ? MainGame::PlayerInstance.get() : nullptr;
    const float widest = static_cast<float>(MaxWidth);
    Size.X += GrowStep;
    if (Parameter.X < 0.0f) {
        // It grows to the left: the bridge and its rider move with its left end.
        Position.X -= GrowStep;
        if (rider) rider->Position.X -= GrowStep;
        if (Size.X > widest) {
            Position.X += Size.X - widest;
            if (rider) rider->Position.X += Size.X - widest;
            Size.X = widest;
        }
    } else {
        if (rider) rider->Position.X += GrowStep;
        if (Size.X > widest) {
            if (rider) rider->Position.X -= Size.X - widest;
            Size.X = widest;
        }
    }
    MainGame::TimedEffects.push_back(std::make_shared<ImpactEffect>(shot.Position));
    MainGame::PlaySound(cue::CuePlatformGrow, shot.Position);
    shot.Alive = false;
    return ShotScan::Continue;
}

}  // namespace game
