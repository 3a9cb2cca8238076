/*
 * Ends a thrown bomb in one of two ways, each marking the bomb dead and leaving its removal to
 * other code. The player's blast does no damage itself: it queues a drop effect, shakes the camera
 * and sets a tint. The foes' blast tests one square around the bomb against the player and then
 * the level's objects, and queues a burst that carries the shot damage.
 */
#include "player/BombBlasts.h"

#include <memory>

#include "combat/BurstEffect.h"
#include "combat/DropEffect.h"
#include "combat/EffectSupport.h"
#include "level/Level.h"
#include "names/CueNames.h"
#include "objects/LevelObject.h"
#include "player/Player.h"
#include "player/PlayerTuning.h"
#include "player/ThrownObject.h"
#include "shared/Camera.h"
#include "shared/GameState.h"

namespace game::blast {

namespace {
namespace bombblasts {

constexpr float ShakeStrength = 8.0f;
constexpr float ShakeDecay = 0.95f;
constexpr int FoeBlastHalf = 96;
constexpr int FoeBlastDamage = 2;

bool Reaches(const fw::Rectangle& area, const fw::Rectangle& box) { return area.Intersects(box) || area.Contains(box); }

}  // namespace bombblasts
}  // namespace

void PlayerBlast(ThrownObject& bomb) {
    bomb.Alive = false;
    GameState::PlaySound(cue::CuePlayerBlast, bomb.Position);
    GameState::TimedEffects.push_back(std::make_shared<DropEffect>(bomb.Position));
    if (Camera* camera = GameState::CameraInstance.get())
        camera->Shake(bombblasts::ShakeStrength, bombblasts::ShakeDecay);
    GameState::TintCounter2 = GameState::SharedRandom.Next(60, 80);
}

void FoeBlast(ThrownObject& bomb, bool hurtsPlayer, int shotDamage, const char* cue) {
    bomb.Alive = false;
    // Position is the middle of the square: a bomb at (300, 200) covers x 204 to 396 and y 104 to
    // 296.
    const fw::Rectangle area(fw::Trunc(bomb.Position.X) - bombblasts::FoeBlastHalf,
                             fw::Trunc(bomb.Position.Y) - bombblasts::FoeBlastHalf, 2 * bombblasts::FoeBlastHalf,
                             2 * bombblasts::FoeBlastHalf);
    Player* player = GameState::PlayerInstance.get();
    if (hurtsPlayer && player) {
        const fw::Rectangle square(fw::Trunc(player->Position.X), fw::Trunc(player->Position.Y), 64, 64);
        if (bombblasts::Reaches(area, square)) {
            // The middle of the player's body is compared with the bomb, so the knock points away
            // from it; when they are level, it goes left. The -12 lifts the player.
            const float knockX = player->Position.X + playertuning::BodyHalf > bomb.Position.X ? 10.0f : -10.0f;
            player->TakeDamage(bombblasts::FoeBlastDamage, 0, fw::Vector2(knockX, -12.0f));
        }
    }
    auto burst = std::make_shared<BurstEffect>(bomb.Position);
    burst->ShotDamage = shotDamage;
    GameState::TimedEffects.push_back(burst);
    GameState::PlaySound(cue, bomb.Position);
    Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    for (size_t i = 0; i < level->Objects.size(); ++i) {
        // Walking by index and holding a copy of the pointer keeps the loop valid and the object
        // alive even if OnBombBlast changes the list.
        const std::shared_ptr<LevelObject> object = level->Objects[i];
        if (object->Alive && bombblasts::Reaches(area, object->ContactBox())) object->OnBombBlast();
    }
}

}  // namespace game::blast
