#include "objects/features/TouchHazard.h"

#include "combat/BurstEffect.h"
#include "combat/Projectile.h"
#include "level/KindNames.h"
#include "shell/CueNames.h"
#include "shell/MainGame.h"

namespace game {

TouchHazard::TouchHazard(fw::Vector2 position) {
    Kind = kind::KindTouchHazard;
    Position = position;
    StartPosition = position;
    Size = fw::Vector2(64.0f, 64.0f);
}

ShotScan TouchHazard::ReactToShot(Projectile& shot, const fw::Rectangle& shotBox) {
    if (State != Armed || !shotBox.Intersects(ContactBox())) return ShotScan::Continue;
    shot.Alive = false;
    State = Spent;
    MainGame::TimedEffects.push_back(std::make_shared<BurstEffect>(Position + fw::Vector2(44.0f, 44.0f)));
    MainGame::PlaySound(cue::CueHazardBurst, Position);
    return ShotScan::Continue;
}

}  // namespace game
