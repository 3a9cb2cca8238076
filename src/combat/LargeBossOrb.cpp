/*
 * Flies a boss orb that can also knock down pillar platforms. Update moves it and tests the tiles
 * first, then scans the level's objects for a resting pillar under the orb's box. A strike changes
 * the pillar's own countdown and rest height, and uses up the orb.
 */
#include "combat/LargeBossOrb.h"

#include "combat/EffectSupport.h"
#include "combat/FoeShotSteps.h"
#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "objects/structures/PillarPlatform.h"
#include "shared/Camera.h"
#include "shared/GameState.h"

namespace game {

LargeBossOrb::LargeBossOrb(fw::Vector2 position, fw::Vector2 velocity)
    : StraightOrb(position, velocity, asset::AssetLargeOrbShot, OrbFrameSize, OrbFrames) {}

void LargeBossOrb::Update(const fw::GameTime& gameTime) {
    Fly(gameTime);
    HitTiles();
    // Even an orb that has just died strikes.
    StrikePillars();
}

void LargeBossOrb::StrikePillars() {
    Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const fw::Rectangle box = foeshot::BoxAround(Position, 8);
    for (size_t i = 0; i < level->Objects.size(); ++i) {
        auto* pillar = dynamic_cast<PillarPlatform*>(level->Objects[i].get());
        // Only a platform at rest can be struck.
        if (!pillar || pillar->Home.Y != pillar->Position.Y) continue;
        if (!box.Intersects(fx::BoxAt(pillar->Position, pillar->Size))) continue;
        pillar->Countdown = StruckMs;
        const Camera* camera = GameState::CameraInstance.get();
        // Played from the camera's position, or from the orb's when there is no camera.
        GameState::PlaySound(cue::CuePillarStruck, camera ? camera->Position : Position);
        // Home and Position now differ in height, so the rest test above skips this platform until
        // it arrives.
        pillar->Home.Y = StruckRestY;
        Alive = false;
        // One orb strikes one platform at most, the first in list order.
        return;
    }
}

void LargeBossOrb::Draw(fw::SpriteBatch& batch) {
    DrawFrame(batch, Texture, FrameSheet().WithScale(static_cast<float>(GameState::SharedRandom.Next(3, 6))),
              foeshot::Snapped(Position), Frame, {.Depth = Depth});
}

}  // namespace game
